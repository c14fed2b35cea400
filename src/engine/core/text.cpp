/*
 * Turns C++ type names into those for logs and files, and offers small helpers for comparing,
 * trimming and splitting text. `Trim` and `Split` return views, so the caller's text must outlive
 * the results.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, which is thus not searched again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `std::free`. It is null on failure, and the
  // raw name serves instead.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  std::string name = plain ? plain.get() : type.name();
  // Namespaces go first, while their `::` is still there to match.
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "engine::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Looks for the last dot before any template arguments: "A.Box<B.C>" gives "Box<B.C>". Without a
  // dot, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace engine
