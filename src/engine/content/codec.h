#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace engine {

class Object;
class Reader;

/// From each object and component of a tree that is being copied to its copy.
using Remap = std::unordered_map<const Tracked*, Tracked*>;

/// How a type is written in content files. A specialisation has
///
///     static void Read(const Node& node, T& value, Reader& reader);
///
/// and, only if the type can hold a `Ref`, `static void Copy(const T& from, T& to, const Remap& remap)`.
template <class T>
struct Codec;

template <class T>
concept Authorable = requires(const Node& node, T& value, Reader& reader) {
  Codec<T>::Read(node, value, reader);
};

/// What a codec may need beside the node. On its own it reads files that hold no objects.
class Reader {
 public:
  virtual ~Reader() = default;

  template <class T>
  void Read(const Node& node, T& value) {
    Codec<T>::Read(node, value, *this);
  }

  template <class T>
  T Read(const Node& node) {
    T value{};
    Read(node, value);
    return value;
  }

  /// Leaves `value` alone when the map has no such key.
  template <class T>
  void ReadIfGiven(const Node& map, std::string_view key, T& value) {
    if (const Node* node = map.Find(key)) Read(*node, value);
  }

  /// Says that whatever is being read will use this asset. Whoever caches what it has read must say so on every use.
  void Needs(const Ref<Asset>& asset);
  const AssetList& Needed() const { return needed_; }

  /// The object that a path or a template's name stands for.
  virtual Object& FindObject(const Node& path);
  /// The object whose component is being read; `at` is blamed when there is none.
  virtual Object& Holder(const Node& at);

 private:
  AssetList needed_;
};

template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
  if constexpr (requires { Codec<T>::Copy(from, to, remap); }) {
    Codec<T>::Copy(from, to, remap);
  } else {
    to = from;
  }
}

template <>
struct Codec<bool> {
  static void Read(const Node& node, bool& value, Reader&);
};

template <>
struct Codec<std::string> {
  static void Read(const Node& node, std::string& value, Reader&) { value = node.IsNull() ? "" : node.Text(); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void Read(const Node& node, T& value, Reader&) {
    const auto number = ParseNumber<T>(node.Text());
    if (!number) node.Fail("\"{}\" is not a {}number", node.Text(), std::is_integral_v<T> ? "fitting whole " : "");
    value = *number;
  }
};

long long ReadEnum(const Node& node, const EnumTable& table);

template <NamedEnum E>
struct Codec<E> {
  static void Read(const Node& node, E& value, Reader&) { value = static_cast<E>(ReadEnum(node, EnumTable::Of<E>())); }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
  static void Read(const Node& node, Vec2& value, Reader& reader);
};

/// `[x, y, z]`; `[x, y]` or one number for both leave z as it is.
template <>
struct Codec<Vec3> {
  static void Read(const Node& node, Vec3& value, Reader& reader);
};

/// Four numbers, or one for all.
template <>
struct Codec<Vec4> {
  static void Read(const Node& node, Vec4& value, Reader& reader);
};

/// `"#RRGGBB"`, `"#RRGGBBAA"`, `[r, g, b]` or `[r, g, b, a]`.
template <>
struct Codec<Color> {
  static void Read(const Node& node, Color& value, Reader& reader);
};

/// `[left, bottom, right, top]`.
template <>
struct Codec<Box> {
  static void Read(const Node& node, Box& value, Reader& reader);
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& list, Reader& reader) {
    list.clear();
    for (const Node& item : node.Items()) list.push_back(reader.Read<T>(item));
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to,
                   const Remap& remap) requires(!std::is_arithmetic_v<T>) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
  }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
  static void Read(const Node& node, std::array<T, kSize>& list, Reader& reader) {
    if (node.Items().size() != kSize) node.Fail("expected a list of exactly {}", kSize);
    for (std::size_t i = 0; i < kSize; ++i) reader.Read(node.Items()[i], list[i]);
  }
  static void Copy(const std::array<T, kSize>& from, std::array<T, kSize>& to, const Remap& remap) {
    for (std::size_t i = 0; i < kSize; ++i) CopyValue(from[i], to[i], remap);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
    value = node.IsNull() ? std::nullopt : std::optional(reader.Read<T>(node));
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), remap);
  }
};

/// An override adds to the map.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(const Node& node, Map& map, Reader& reader) {
    for (const Node& entry : node.Entries()) reader.Read(entry, map[entry.Key()]);
  }
  static void Copy(const Map& from, Map& to, const Remap& remap) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], remap);
  }
};

}  // namespace engine
