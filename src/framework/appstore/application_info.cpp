/*
 * Holds the running app's own store record and refreshes it from the store. A read tries memory,
 * then the cache file, then the bundled resource, and stops at the first that gives a record. One
 * refresh serves many callers: those who ask while it runs add their callback to onLoaded, and
 * EndRefresh answers them together. A successful refresh replaces the record in memory and,
 * outside the editor, in the cache file too.
 */
#include "framework/appstore/application_info.h"

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/core/files.h"
#include "engine/core/run.h"
#include "engine/core/utf8.h"
#include "framework/appstore/application_info_loader.h"
#include "framework/core/safe_event.h"
#include "framework/core/utils.h"

namespace Qor::AppStore {
namespace {

using engine::Device;
using engine::Platform;
using Json = nlohmann::json;

constexpr double kDaysBetweenUpdates = 2;
/// A store record is a few kilobytes: a cache file far larger is damaged.
constexpr std::uintmax_t kLargestRecord = 1 << 20;
// A cut text has 95 characters and three points, 98 in all, so it is within the limit and a second
// call leaves it alone.
constexpr std::size_t kLongestDescription = 100, kCutDescription = 95;

// Pairs each JSON key with the member it fills. ReadListing and ToJson both walk this table, so a
// text member added here is both read and saved.
constexpr std::pair<const char*, std::string ApplicationInfo::*> kTexts[] = {
    {"artworkUrl100", &ApplicationInfo::artworkUrl100}, {"trackName", &ApplicationInfo::trackName},
    {"description", &ApplicationInfo::description},     {"trackId", &ApplicationInfo::trackId},
    {"artistId", &ApplicationInfo::artistId},           {"version", &ApplicationInfo::version},
    {"bundleId", &ApplicationInfo::bundleId},
};

struct State {
  std::optional<ApplicationInfo> current;
  std::shared_ptr<engine::Request> refresh;
  SafeEvent<const std::optional<ApplicationInfo>&> onLoaded;
};

engine::PerRun<State> state;

std::filesystem::path CacheFile() { return Device::TemporaryDir() / fmt::format("{}.json", ApplicationInfo::fileName); }

std::optional<ApplicationInfo> Parse(const std::optional<std::string>& text, std::string_view log_prefix) {
  std::optional<ApplicationInfo> info;
  // Missing text, empty text and broken JSON all leave info empty, which sends GetCurrent on to
  // its next source.
  if (text && !text->empty()) TryCall(log_prefix, [&] { info = ApplicationInfo::FromJson(*text); });
  return info;
}

void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
  // After a failed refresh the record, the time stamp and the cache file stay as they were.
  if (!info) return;
  state->current = info;
  if (Utils::isEditor()) return;
  Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
  if (const auto error = engine::WriteFileAtomically(CacheFile(), info->ToJson())) {
    Utils::LogException(std::system_error(error), "Save Curren Application info to cache");
  }
}

/// Throws unless it is an object whose members are of the right types.
ApplicationInfo ReadListing(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("the listing is not a JSON object");
  ApplicationInfo info;
  for (const auto& [key, member] : kTexts) {
    const auto value = json.find(key);
    // A key that is missing or null leaves the member at its default.
    if (value == json.end() || value->is_null()) continue;
    // A number is written out as its digits, so a trackId of 123 and one of "123" both give the
    // text 123; get would throw for the number.
    info.*member = value->is_number() ? value->dump() : value->get<std::string>();  // the lookup's ids are numbers
  }
  info.ipadScreenshotUrls = json.value("ipadScreenshotUrls", info.ipadScreenshotUrls);
  info.updateDisabled = json.value("updateDisabled", false);
  return info;
}

void EndRefresh(const std::optional<ApplicationInfo>& info) {
  // Cleared before the callbacks run, so that one which calls UpdateCurrent is not handed the
  // request that has just ended.
  state->refresh = nullptr;
  state->onLoaded.InvokeAndClear(info);
}

}  // namespace

// The reference is to the run's own record, which a later refresh overwrites, so copy it to keep
// the old values. Finding nothing is not remembered: the next call looks again.
const std::optional<ApplicationInfo>& ApplicationInfo::GetCurrent() {
  if (!state->current)
    state->current = Parse(engine::ReadFile(CacheFile(), kLargestRecord), "Read AppStore Info from Cache");
  if (!state->current) state->current = GetCurrentFromResources(Device::Current().platform);
  return state->current;
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
  if (platform != Platform::Android && platform != Platform::iOS) return std::nullopt;
  const std::string name = fmt::format("{}{}", engine::NameOf(platform), fileName);
  return Parse(engine::content::Resource(name, ".json"), "Read AppStore Info from Resources");
}

std::shared_ptr<engine::Request> ApplicationInfo::UpdateCurrent(OnLoaded result, bool force) {
  // The stored record is given at once, with no request to return, only if nothing forces a
  // refresh, none is running and the last is recent enough.
  if (!force && !state->refresh && !Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenUpdates, true)) {
    result(GetCurrent());
    return nullptr;
  }
  state->onLoaded += std::move(result);
  if (state->refresh) return state->refresh;
  // Added only by the call that starts the refresh, so the record is saved once however many
  // callers wait.
  state->onLoaded += &OnCurrentInfoUpdated;

  const Device& device = Device::Current();
  ApplicationInfoLoader loader(device.platform, &EndRefresh);
  loader.info.bundleId = device.app_id;
  const auto address_of = device.platform == Platform::Android ? &ApplicationInfoLoader::GetAndroidAppInfoURL
                                                               : &ApplicationInfoLoader::GetiOSAppInfoURL;
  return state->refresh = loader.LoadAppInfo(address_of(device.app_id, engine::SystemLanguage::English));
}

ApplicationInfo ApplicationInfo::FromJson(std::string_view text) { return ReadListing(Json::parse(text)); }

std::vector<ApplicationInfo> ApplicationInfo::FromLookup(std::string_view text) {
  const Json lookup = Json::parse(text);
  const Json& results = lookup.at("results");
  if (!results.is_array()) throw std::runtime_error("the lookup's results are not a JSON array");
  std::vector<ApplicationInfo> infos;
  // A listing that ReadListing refuses ends the whole lookup with its exception, so no partial
  // list is returned. An empty array gives an empty vector.
  for (const Json& result : results) infos.push_back(ReadListing(result));
  return infos;
}

std::string ApplicationInfo::ToJson() const {
  Json json{{"ipadScreenshotUrls", ipadScreenshotUrls}, {"updateDisabled", updateDisabled}};
  for (const auto& [key, member] : kTexts) json[key] = this->*member;
  // The -1 keeps the JSON on one line. Bytes that are not valid UTF-8 become the replacement
  // character, where dump would throw by default.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ApplicationInfo::ShortenDescription() {
  if (engine::utf8::Length(description) <= kLongestDescription) return;
  description = fmt::format("{}...", engine::utf8::First(description, kCutDescription));
}

}  // namespace Qor::AppStore
