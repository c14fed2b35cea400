/*
 * Turns a store address into an app's listing. The request goes out through the current store; its
 * answer is checked for failure or an empty body, then parsed as a web page for Android or as
 * lookup JSON for any other platform. The page is read in a single forward pass, so the markers
 * must be sought in the order in which they stand in it. The callback gets the listing, or nothing
 * when no listing came out.
 */
#include "framework/appstore/application_info_loader.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/device/device.h"
#include "framework/appstore/page_reader.h"
#include "framework/appstore/store.h"
#include "framework/core/utils.h"

namespace Qor::AppStore {
namespace {

using engine::Platform;
using engine::SystemLanguage;

/// A long page begins with this many bytes of scripts.
constexpr std::size_t kLongPage = 400'000, kScriptBytes = 350'000;
constexpr std::string_view kUnreadPageFile = "LastPageAdContent.data";

// Without a third entry a row uses its Android code for both stores, so {Dutch, "nl"} gives "nl"
// twice. The default reads `android`, which must therefore stay declared before `ios`.
struct LanguageCodes {
  SystemLanguage language;
  std::string_view android;
  std::string_view ios = android;
};

using enum SystemLanguage;
// Stands in for each language without a row in the table, and for English itself, which has none.
constexpr LanguageCodes kEnglishCodes{English, "en", "us"};
constexpr LanguageCodes kCodes[] = {
    {Arabic, "ar", "bh"},   {Chinese, "zh", "hk"}, {Czech, "cs", "cz"}, {Danish, "da", "dk"},  {Dutch, "nl"},
    {Finnish, "fi"},        {French, "fr"},        {German, "de"},      {Greek, "el", "gr"},   {Italian, "it"},
    {Japanese, "ja", "jp"}, {Korean, "ko", "kr"},  {Norwegian, "no"},   {Polish, "pl"},        {Portuguese, "pt"},
    {Romanian, "ro"},       {Russian, "ru"},       {Spanish, "es"},     {Swedish, "sv", "se"}, {Thai, "th"},
    {Turkish, "tr"},
};

// With the key "id", the id "123" and German this gives the lookup address followed by
// "/de/lookup?id=123".
std::string LookupAddress(std::string_view key, std::string_view id, SystemLanguage language) {
  return fmt::format("{}/{}/lookup?{}={}", Store::Current().ios_lookup,
                     ApplicationInfoLoader::GetLanguageISO2(language, Platform::iOS), key, id);
}

// Tries one image after another until an address contains "=w240". Each try overwrites the icon's
// address, so after false `app` holds a rejected one and must be dropped.
bool ReadIcon(PageReader& page, ApplicationInfo& app) {
  while (page.SkipPast("<img src=\"")) {
    app.artworkUrl100 = page.ReadUpTo("\"");
    if (app.artworkUrl100.find("=w240") != std::string::npos) return true;
  }
  return false;
}

/// In the order in which they follow the icon.
void ReadDetails(PageReader& page, ApplicationInfo& app) {
  // The second skip passes the end of a tag nested inside: from `itemprop="name"><span>Foo</span>`
  // it reads "Foo". A marker that is not found leaves the member with the value it came with.
  if (page.SkipPast("itemprop=\"name\">") && page.SkipPast(">"))
    app.trackName = Utils::UnencodeHtml(page.ReadUpTo("<"));
  // The marker swallows the prefix, so it is put back: `href="/store/apps/developer?id=X"` gives
  // "store/apps/developer?id=X", without the leading slash.
  if (page.SkipPast(fmt::format("href=\"/{}", ApplicationInfo::androidAccountIdPrefix))) {
    app.artistId = fmt::format("{}{}", ApplicationInfo::androidAccountIdPrefix, page.ReadUpTo("\""));
  }
  // The address ends at a space or a quote, since a size may follow it: `srcset="a.png 2x"` gives
  // "a.png".
  if (page.SkipPast("data-screenshot-item-index=") && page.SkipPast("srcset=\"")) {
    app.SetImageURL(page.ReadUpToAnyOf(" \""));
  }
  if (page.SkipPast("<meta itemprop=\"description\" ") && page.SkipPast("content=\"")) {
    app.description = page.ReadUpTo("\">");
    app.ShortenDescription();
  }
  // Finds the first dot after the label, then steps back to where the number begins: in ">1.2.3<"
  // the reader stops behind "1.", goes back before the "1" and reads "1.2.3".
  if (page.SkipPast(">Current Version<") && page.SkipPast(".")) {
    page.BackOver(".0123456789");
    app.version = page.ReadUpTo("<");
  }
}

}  // namespace

// The language is joined with "&" because the page's address already has a query, "?id=".
std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, SystemLanguage language) {
  return fmt::format("{}&hl={}", Store::Current().AndroidAppPage(appId), GetLanguageISO2(language, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, SystemLanguage language) {
  return LookupAddress("bundleId", appId, language);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view storeId, SystemLanguage language) {
  return LookupAddress("id", storeId, language);
}

std::string_view ApplicationInfoLoader::GetLanguageISO2(SystemLanguage language, Platform platform) {
  const auto* listed = std::ranges::find(kCodes, language, &LanguageCodes::language);
  const LanguageCodes& codes = listed == std::end(kCodes) ? kEnglishCodes : *listed;
  return platform == Platform::Android ? codes.android : codes.ios;
}

// The callback works on a copy made now, so a later change to `info` does not reach this request.
std::shared_ptr<engine::Request> ApplicationInfoLoader::LoadAppInfo(std::string address) const {
  // The copy of the loader outlives it; the listing's own callback is dropped if its owner is gone.
  return Store::Current().Get(std::move(address), {engine::WholeRun(), [*this](const engine::Request& operation) {
                                                     onLoaded(OnAppPageLoaded(operation));
                                                   }});
}

std::optional<ApplicationInfo> ApplicationInfoLoader::OnAppPageLoaded(const engine::Request& operation) const {
  std::optional<ApplicationInfo> app;
  if (!operation.IsOk()) {
    engine::log::Warning("Load Application Page error:{}", operation.Error());
  } else if (const std::string& body = operation.Body(); body.empty()) {
    engine::log::Error("Application info loaded empty data");
  } else {
    // `app` is assigned only when a parser returns; one that throws leaves it empty.
    TryCall("Parse Application Page",
            [&] { app = platform == Platform::Android ? ParseAndroidPage(body) : ParseiOSPage(body); });
  }
  return app;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view body) const {
  // A page of 500,000 bytes is searched in its last 150,000, while one of exactly 400,000 is
  // searched whole. The cut must stay below the limit, or it could exceed the page's length.
  if (body.size() > kLongPage) body.remove_prefix(kScriptBytes);
  PageReader page(body);
  // Starting from `info` keeps what the page is never searched for, such as `trackId` and
  // `bundleId`.
  ApplicationInfo app = info;
  if (!ReadIcon(page, app)) {
    engine::log::Warning("Parse wrong Applciation page");
    const auto dump = engine::Device::TemporaryDir() / kUnreadPageFile;  // in the data folder, never elsewhere
    // Keeps the text as it was searched, so a long page is stored without its first part. A failed
    // write throws instead of returning nothing.
    if (const auto error = engine::WriteFileAtomically(dump, body)) throw std::system_error(error, dump.string());
    return std::nullopt;
  }
  ReadDetails(page, app);
  return app;
}

// Takes the first result alone and ignores `info`, being static.
std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view body) {
  const std::vector<ApplicationInfo> results = ApplicationInfo::FromLookup(body);
  if (!results.empty()) return results.front();
  engine::log::Error("AppiOSLookup is empty");
  return std::nullopt;
}

}  // namespace Qor::AppStore
