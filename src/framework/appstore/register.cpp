/*
 * Lets the settings ask for a store id; the answer is empty for any bundle id but that of the
 * current listing.
 */
#include "framework/appstore/register.h"

#include "framework/appstore/application_info.h"
#include "framework/core/const_settings.h"

namespace Qor {

void RegisterAppStore(engine::Registry&) {
  ConstSettings::SetStoreIdSource([](std::string_view bundle_id) {
    const auto& own = AppStore::ApplicationInfo::GetCurrent();
    return own && own->bundleId == bundle_id ? own->trackId : "";
  });
}

}  // namespace Qor
