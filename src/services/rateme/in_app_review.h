#pragma once

#include "engine/core/callback.h"

namespace Qor::Services {

/// The store's own review sheet, with the game's store page to fall back on.
class InAppReview {
 public:
  /// Shows a please-wait notice meanwhile. `callback` comes on the main thread, however it went.
  static void Launch(engine::Callback<> callback = {});
  static void OpenBrowser();
};

}  // namespace Qor::Services
