#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration whose names can be printed, parsed and used in content files:
///
///     ENGINE_ENUM(StreamGroup, int, FX, VOICE = 1, MUSIC);
///
/// Inside a class, write `ENGINE_MEMBER_ENUM`. Values are whole numbers in decimal.
#define ENGINE_ENUM(Name, Underlying, ...)      \
  enum class Name : Underlying { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

#define ENGINE_MEMBER_ENUM(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ };   \
  [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    long long value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  std::span<const Entry> Entries() const { return entries_; }
  std::string NameOf(long long value) const;
  std::optional<long long> Parse(std::string_view text) const;

 private:
  std::vector<Entry> entries_;
};

/// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<long long>(value));
}

/// Takes a name in any case, or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const auto value = EnumTable::Of<E>().Parse(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine
