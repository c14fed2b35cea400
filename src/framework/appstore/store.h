#pragma once

#include <memory>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/net/request.h"

namespace Qor::AppStore {

/// The resource "StoreSettings": where the stores are on the web. A request to an empty address fails unsent.
struct Store {
  static void Describe(engine::Fields<Store>& fields);
  static const Store& Current();

  /// Asks as a desktop browser would, since the parsers know only the desktop pages. `on_done` is dropped if its owner
  /// is gone by the time the answer comes.
  std::shared_ptr<engine::Request> Get(std::string address, engine::Callback<const engine::Request&> on_done) const;

  std::string AndroidAppPage(std::string_view app_id) const;

  // Without a closing slash.
  std::string android_site;
  std::string ios_site;
  std::string ios_lookup;
  std::string user_agent;
};

}  // namespace Qor::AppStore
