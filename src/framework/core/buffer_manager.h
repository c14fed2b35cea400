#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/math.h"

namespace Qor {

/// Carries choices from one scene to the next. It lasts for the run and is never stored.
class BufferManager {
 public:
  /// A text, a whole number or an enumeration's value. Keys of different types never match.
  struct Key {
    template <class T>
    requires std::is_enum_v<T> || std::is_integral_v<T> Key(T value)
        : type(typeid(T)), number(static_cast<long long>(value)) {}
    template <std::convertible_to<std::string_view> T>
    Key(const T& value) : type(typeid(std::string)), text(value) {}

    auto operator<=>(const Key&) const = default;

    std::type_index type;
    long long number = 0;
    std::string text;
  };

  /// Any kind of text is kept as a `std::string`.
  template <class T>
  static void SetVar(const Key& key, T value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      Store(key, std::string(value));
    } else {
      Store(key, std::move(value));
    }
  }

  /// `fallback` unless the key holds exactly a `T`.
  template <class T>
  static T GetVar(const Key& key, T fallback) {
    const T* value = std::any_cast<T>(Find(key));
    return value ? *value : fallback;
  }

  /// Falls back on zero, which for a colour is clear black.
  template <class T>
  static T GetVar(const Key& key) {
    if constexpr (std::same_as<T, engine::Color>) {
      return GetVar(key, engine::kClear);
    } else {
      return GetVar(key, T{});
    }
  }

  static void RemoveVar(const Key& key);

 private:
  static void Store(const Key& key, std::any value);
  static const std::any* Find(const Key& key);
};

}  // namespace Qor
