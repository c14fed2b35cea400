/*
 * Fetches a developer's store page and picks the first app's id out of its HTML.
 * LoadMostImportantApp starts the request, and its callback hands the body to the parser for the
 * platform and the outcome to result. A failed request, a page that cannot be parsed and a page
 * without apps all reach the caller as an empty optional.
 */
#include "framework/appstore/account_info.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "framework/appstore/page_reader.h"
#include "framework/appstore/store.h"
#include "framework/core/catched_exception.h"

namespace Qor::AppStore {
namespace {

using engine::Platform;

/// Without the head and the foot, which link to other makers' apps.
PageReader ListOfApps(std::string_view body, std::size_t head_bytes, std::size_t foot_bytes) {
  // Sizes are unsigned, so without this check the subtraction below would wrap round for a short
  // page. An Android page of 300,000 bytes leaves 90,000 to search.
  if (body.size() < head_bytes + foot_bytes) throw std::runtime_error("the page is too short");
  return PageReader(body.substr(head_bytes, body.size() - head_bytes - foot_bytes));
}

}  // namespace

std::optional<std::string> AccountInfo::ParseAndroidPage(std::string_view body) {
  PageReader page = ListOfApps(body, kAndroidHead, kAndroidFoot);
  if (!page.SkipPast("<a href=\"/store/apps/details?id=")) return std::nullopt;
  return page.ReadUpTo("\"");
}

std::optional<std::string> AccountInfo::ParseiOSPage(std::string_view body) {
  PageReader page = ListOfApps(body, kiOSHead, kiOSFoot);
  // The link to the app only marks the place; the id is read from the targetId that follows it,
  // whose quotes are escaped in the page.
  if (!page.SkipPast(Store::Current().ios_site + "/us/app/") || !page.SkipPast("&quot;targetId&quot;:&quot;")) {
    return std::nullopt;
  }
  return page.ReadUpTo("&quot;");
}

std::shared_ptr<engine::Request> AccountInfo::LoadMostImportantApp(std::string_view accountId) const {
  const Store& store = Store::Current();
  // The callback holds a copy of this object, so it can run after the original is gone.
  return store.Get(platform == Platform::Android ? fmt::format("{}/{}&hl=en", store.android_site, accountId)
                                                 : fmt::format("{}/us/developer/id{}", store.ios_site, accountId),
                   {engine::WholeRun(), [*this](const engine::Request& operation) {
                      result(OnAccountPageLoaded(operation));  // dropped if its owner is gone
                    }});
}

std::optional<std::string> AccountInfo::OnAccountPageLoaded(const engine::Request& operation) const {
  if (!operation.IsOk()) {
    engine::log::Warning("Load Account page error:{}", operation.Error());
    return std::nullopt;
  }
  const auto parse = platform == Platform::Android ? &ParseAndroidPage : &ParseiOSPage;
  std::optional<std::string> app_id;
  TryCall("Parse Account page", [&] { app_id = parse(operation.Body()); });
  return app_id;
}

}  // namespace Qor::AppStore
