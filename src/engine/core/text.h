#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// The name that files and log lines use: "QorStudio.Geyser". The engine's own namespace is left out: "Sprite".
std::string TypeName(const std::type_info& type);
/// Without any namespace: "Geyser".
std::string ShortTypeName(const std::type_info& type);

/// Only the ASCII letters count as having a case.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);

/// Keeps empty pieces. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Empty unless the whole text is one number that fits `T`. Independent of the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Of the first record with that `name`; -1 when there is none.
template <class Record>
int IndexOfNamed(const std::vector<Record>& records, std::string_view name) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
