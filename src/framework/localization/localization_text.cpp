/*
 * Turns the content of a text file into a list of keys and texts, and searches that list.
 * `TryParse` chooses the reader by format, and both readers throw on malformed content, so a
 * caller has to expect an exception as well as null.
 */
#include "framework/localization/localization_text.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/qor_debug.h"

namespace Qor::Localization {
namespace {

std::vector<LocalTextData> ReadJson(std::string_view content) {
  const auto file = nlohmann::json::parse(content);
  std::vector<LocalTextData> entries;
  // Throws when "data" is missing or is not an array, so that neither passes for an empty table.
  for (const auto& entry : file.at("data").get_ref<const nlohmann::json::array_t&>()) {
    // A missing field becomes an empty string, but a field that is not a string throws.
    entries.push_back({entry.value("key", ""), entry.value("text", "")});
  }
  return entries;
}

std::vector<LocalTextData> ReadXml(std::string_view content) {
  pugi::xml_document file;
  const pugi::xml_parse_result parsed = file.load_buffer(content.data(), content.size());
  // pugixml reports failure in its result instead of throwing, so it is turned into an exception
  // here, as the JSON reader gives.
  if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  const pugi::xml_node root = file.child("LocalizationText");
  if (!root) throw std::runtime_error("the root element is not <LocalizationText>");

  std::vector<LocalTextData> entries;
  // Without a `<data>` element the loop has nothing to visit and the table is empty. A missing
  // attribute reads as an empty string.
  for (const pugi::xml_node& entry : root.child("data").children("String")) {
    entries.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  }
  return entries;
}

}  // namespace

std::shared_ptr<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format) {
  if (!IsJson(format) && !IsXml(format)) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  table->data = IsJson(format) ? ReadJson(content) : ReadXml(content);
  return table;
}

const LocalTextData* LocalizationText::Find(std::string_view key) const {
  // A linear search in file order. The pointer it leads to is good only while `data` is unchanged.
  const auto found = std::ranges::find(data, key, &LocalTextData::key);
  return found == data.end() ? nullptr : &*found;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // An entry whose text is empty counts as found and gives "", not `defVal`.
  if (const LocalTextData* entry = Find(key)) return entry->text;
  if (!defVal.empty()) return std::string(defVal);
  QorDebugExtensions::Error(QorDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
  return std::string(empty);
}

}  // namespace Qor::Localization
