// A developer's page on either store, from which the last page's advert takes the maker's first app. Its list of apps
// lies between a head and a foot far longer than the search's inputs, so an input stands between a head and a foot
// of links to other makers' apps, reaching into them by as many bytes as its first two bytes say. Whatever the bytes,
// reading gives nothing, an id from the list, or a runtime_error for a page too short to have a list or one whose
// list breaks off in the middle of an id.

#include <stdexcept>
#include <string>

#include "engine/core/temporary_folder.h"
#include "framework/appstore/account_info.h"
#include "framework/appstore/store.h"
#include "tests/fuzz/fuzz.h"

using namespace Qor::AppStore;

namespace {

struct Layout {
  std::optional<std::string> (*parse)(std::string_view);
  std::size_t head, foot;
  std::string before_id, after_id;  // what a link to an app looks like on either side of its id
  std::string id_marker;            // the end of `before_id` that the id follows at once
};

/// Links to an app that is not the maker's, over and over, cut to `bytes`.
std::string Others(const Layout& layout, std::size_t bytes) {
  const std::string link = layout.before_id + "other" + layout.after_id + " ";
  std::string filler;
  while (filler.size() < bytes) filler += link;
  filler.resize(bytes);
  return filler;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const engine::TemporaryFolder folder;
  static const QuietRun run(folder.Path());
  return 0;
}

NUBBA_FUZZ_INPUT(bytes) {
  if (bytes.size() < 2) return;
  const std::size_t into_head = static_cast<unsigned char>(bytes[0]), into_foot = static_cast<unsigned char>(bytes[1]);
  const std::string_view middle = bytes.substr(2);

  const std::string ios_app = Store::Current().ios_site + "/us/app/";
  const Layout layouts[] = {
      {&AccountInfo::ParseAndroidPage, AccountInfo::kAndroidHead, AccountInfo::kAndroidFoot,
       "<a href=\"/store/apps/details?id=", "\"", "<a href=\"/store/apps/details?id="},
      {&AccountInfo::ParseiOSPage, AccountInfo::kiOSHead, AccountInfo::kiOSFoot,
       ios_app + "kite &quot;targetId&quot;:&quot;", "&quot;", "&quot;targetId&quot;:&quot;"},
  };
  for (const Layout& layout : layouts) {
    const std::string page =
        Others(layout, layout.head - into_head) + std::string(middle) + Others(layout, layout.foot - into_foot);
    const bool has_list = middle.size() >= into_head + into_foot;
    const std::string_view list =
        has_list ? middle.substr(into_head, middle.size() - into_head - into_foot) : std::string_view();
    std::optional<std::string> id;
    try {
      id = layout.parse(page);
    } catch (const std::runtime_error&) {
      Expect(!has_list || list.find(layout.id_marker) != list.npos, "a list is read unless an id in it breaks off");
      continue;
    }
    Expect(has_list, "a page too short for a list is turned down");
    if (!id) continue;
    Expect(list.find(*id + layout.after_id) != list.npos, "the id comes from the list, not the head or the foot");
  }
}
