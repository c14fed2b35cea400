/*
 * Loads the table of texts for one language and hands it to `onDone`. An identifier that is no URL
 * is read from the built-in resources. A URL is tried in the cache folder first and downloaded if
 * that fails, and a download that parses is then written to the cache. All three sources go
 * through `Parse`, where a null table means failure.
 */
#include "framework/localization/loadable_lang_text.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/net/request.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"

namespace Qor::Localization {
namespace {

namespace fs = std::filesystem;

/// The longest table of texts is some tens of kilobytes: a cache file far larger is damaged.
constexpr std::uintmax_t kLargestCache = 16 << 20;

// Does nothing without an error, so callers can pass on each result untested.
void LogFailure(std::error_code error, std::string_view heading) {
  if (error) Utils::LogException(std::system_error(error), heading);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang)) {
  if (!IsJson(format) && !IsXml(format)) {
    QorDebugExtensions::Error(QorDebug::Localization,
                              "LoadableLangText are not supported text format " + engine::NameOf(format));
    return;
  }
  this->format = format;
  this->targetLang = targetLang;
  this->onDone = std::move(onDone);
}

// Follows the clock and not the bytes received: it climbs from 0 towards 1 and starts again each
// second.
float LoadableLangText::progress() const { return engine::Wrap(engine::clock::Time(), 1); }

engine::Routine LoadableLangText::GetInstruction() {
  if (!IsValidURL()) {
    // `LoadFromResources` calls `onDone` only on success, so the failure is reported here and the
    // caller hears once either way.
    if (!LoadFromResources()) onDone(nullptr, false, targetLang);
    co_return;
  }
  const fs::path cachedPath = GetCachePath(identifier());
  if (LoadFromCache(cachedPath)) co_return;

  const auto request = engine::Request::Get(identifier().append(LocalizationManager::FileExtension(format)));
  co_await request;
  const std::string heading = "LoadableLangText: could not download " + request->Address() + "\n";
  Table table;
  if (request->IsOk()) {
    table = Parse(request->Body(), heading);
  } else {
    Utils::LogException(std::runtime_error(request->Error()), heading);
  }
  onDone(table, table != nullptr, targetLang);

  // The texts are delivered before the write, which waits a frame, so a failed write costs only
  // the cache.
  co_await engine::NextFrame{};
  // Only a body that parsed is kept, and `cachedPath` is empty if the folder could not be made.
  if (table && !cachedPath.empty()) {
    LogFailure(engine::WriteFileAtomically(cachedPath, request->Body()), "LoadableLangText: Write cache error:");
  }
}

bool LoadableLangText::LoadFromResources() {
  const auto content = engine::content::Resource(identifier(), LocalizationManager::FileExtension(format));
  if (!content) return false;
  const Table table = Parse(*content, "LoadableLangText: could not read resources " + identifier() + "\n");
  if (table) onDone(table, true, targetLang);
  return table != nullptr;
}

fs::path LoadableLangText::GetCachePath(std::string_view url) {
  const fs::path folder = engine::Device::TemporaryDir().concat(cacheFolder);
  std::error_code error;
  fs::create_directories(folder, error);
  LogFailure(error, "LoadableLangText");
  // `LoadFromCache` finds nothing at an empty path, so loading goes on with the download.
  if (error) return {};
  // With version 1.2 an address ending in "/French" gives "French1.2.t". The version in the name
  // makes an updated app download again. Without a slash, `rfind` gives `npos`, and adding 1 wraps
  // to 0, which keeps the whole text.
  return folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), engine::Device::Current().app_version);
}

bool LoadableLangText::LoadFromCache(const fs::path& cachedPath) {
  std::error_code error;
  if (!fs::exists(cachedPath, error)) return false;

  constexpr std::string_view kHeading = "LoadableLangText: Read cache error:";
  if (const auto content = engine::ReadFile(cachedPath, kLargestCache, error); !content) {
    LogFailure(error, kHeading);
  } else if (const Table table = Parse(*content, kHeading)) {
    onDone(table, true, targetLang);
    return true;
  }
  // Reached when the file could not be read or parsed. Removing it keeps the next start from
  // failing on it again, and `false` sends the caller to the download.
  fs::remove(cachedPath, error);
  LogFailure(error, "LoadableLangText: Delete cache error:");
  return false;
}

LoadableLangText::Table LoadableLangText::Parse(std::string_view content, std::string_view heading) const {
  Table table;
  // The assignment happens only if `TryParse` returns, so an exception leaves `table` null.
  TryCall(heading, [&] { table = LocalizationText::TryParse(content, format); });
  return table;
}

}  // namespace Qor::Localization
