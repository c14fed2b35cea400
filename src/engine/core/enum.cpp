/*
 * Splits the text of an enumerator list into names and values, then searches them in declaration
 * order. The entries hold views, so the declaration must outlive the table.
 */
#include "engine/core/enum.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  long long next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    // A comma after the last enumerator leaves an empty item.
    if (Trim(item).empty()) continue;
    const auto sides = Split(item, '=');
    if (sides.size() > 1) {
      const auto value = ParseNumber<long long>(Trim(sides[1]));
      if (!value) throw std::logic_error("write this enumerator's value in decimal: " + std::string(item));
      next = *value;
    }
    // Counts on as the language does: `A, B = 5, C` gives 0, 5 and 6.
    entries_.push_back({Trim(sides[0]), next++});
  }
}

std::string EnumTable::NameOf(long long value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<long long> EnumTable::Parse(std::string_view text) const {
  text = Trim(text);
  std::optional<long long> in_other_case;
  for (const Entry& entry : entries_) {
    // An exact match wins even over an earlier one in another case.
    if (entry.name == text) return entry.value;
    if (!in_other_case && EqualsIgnoringCase(entry.name, text)) in_other_case = entry.value;
  }
  // A number is accepted without checking that an entry has it.
  return in_other_case ? in_other_case : ParseNumber<long long>(text);
}

}  // namespace engine
