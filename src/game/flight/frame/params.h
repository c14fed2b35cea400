#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace QorStudio {

/// Named values that a host hands to its mini-game: `Params({{"sky", picture}, {"scene", Qor::Scenes::GameFlood}})`.
/// Asking for a value as another type than it has throws `std::bad_any_cast`.
class Params {
 public:
  using Map = std::map<std::string, std::any, std::less<>>;

  Params() = default;
  explicit Params(Map parametters) : m_ParamsDictionary(std::move(parametters)) {}

  /// For handles, like a picture. Empty when the name is missing or holds nothing.
  template <class T>
  T Get(std::string_view name) const {
    const std::any* value = Find(name);
    return value && value->has_value() ? std::any_cast<T>(*value) : T{};
  }

  /// For plain values. `zero` when the name is missing; a name that holds nothing throws.
  template <class T>
  T GetStruct(std::string_view name, T zero = {}) const {
    const std::any* value = Find(name);
    return value ? std::any_cast<T>(*value) : zero;
  }

 private:
  const std::any* Find(std::string_view name) const {
    const auto found = m_ParamsDictionary.find(name);
    return found == m_ParamsDictionary.end() ? nullptr : &found->second;
  }

  Map m_ParamsDictionary;
};

}  // namespace QorStudio
