#pragma once

#include <gmock/gmock.h>

#include "tests/support/https/https_server.h"
#include "tests/support/test_app.h"

/// Both stores, played by one server.
namespace store_pages {

inline const std::string kKitePage =
    R"(<html><img src="logo=w96"><img src="icon=w240-h480"><h1 itemprop="name"><span>Kite&#39;s day</span></h1>)"
    R"(<a href="/store/apps/dev?id=7">Maker</a><img data-screenshot-item-index="0" srcset="shot 2x">)"
    R"(<meta itemprop="description" content="Fly a "kite"."><b>Current Version</b><span>12.3.1</span></html>)";

inline const std::string kKiteLookup = R"({"resultCount": 1, "results": [{"trackId": 555, "artistId": 7, "price": 0.0,
    "trackName": "Kite", "bundleId": "org.kite", "ipadScreenshotUrls": ["shot", "other"], "artworkUrl100": "icon"}]})";

/// Other makers' apps are linked before and after the maker's own.
inline std::string AndroidDeveloperPage() {
  const auto link = [](std::string_view id) { return fmt::format(R"(<a href="/store/apps/details?id={}">)", id); };
  return link("org.rival") + std::string(190'000, ' ') + link("org.kite") + link("org.second") +
         std::string(20'000, ' ') + link("org.rival");
}

inline std::string IosDeveloperPage(const HttpsServer& server) {
  return std::string(15'001, ' ') + server.Address("/us/app/kite") + " &quot;targetId&quot;:&quot;555&quot;" +
         std::string(85'000, ' ');
}

/// Restarts the app as a phone whose stores are on that server.
inline void UseServer(TestApp& app, const HttpsServer& server) {
  app.Write(
      "resources/StoreSettings.yaml",
      fmt::format("{{android_site: '{0}', ios_site: '{0}', ios_lookup: '{0}', user_agent: Desk}}", server.Address()));
  app.Settings().device = "phone";
  app.Restart();
  server.Trust();
}

/// A page that cannot be read is saved in the working folder; this keeps it out of the real one.
class ScratchWorkingFolder {
 public:
  ScratchWorkingFolder() { std::filesystem::current_path(folder_.Path()); }
  ~ScratchWorkingFolder() { std::filesystem::current_path(real_); }

 private:
  std::filesystem::path real_ = std::filesystem::current_path();
  engine::TemporaryFolder folder_;
};

}  // namespace store_pages
