#include "services/rateme/in_app_review.h"

#include <memory>

#include "engine/device/services/store.h"
#include "framework/core/const_settings.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "framework/ui/warning_panel.h"

namespace Qor::Services {
namespace {

/// One request to the phone's store, which keeps it alive until it has answered.
class InAppReviewAndroid final : public std::enable_shared_from_this<InAppReviewAndroid> {
 public:
  explicit InAppReviewAndroid(engine::Callback<> callback) : callback(std::move(callback)) {}

  void launch() {
    progressPanel = WarningPanel::ShowPleaseWait(true, true);
    NextFrameCall::CheckAgent();  // the store's thread could not make it
    const auto self = shared_from_this();
    try {
      engine::StoreReview::Current().Ask({engine::WholeRun(), [self] { self->onComplete(); }},
                                         {engine::WholeRun(), [self] { self->onFailed(); }});
    } catch (...) {
      QorDebugExtensions::Exception(QorDebug::SceneLoader, "Launch In-App review failed");
      onFailed();
    }
  }

 private:
  // These two come on the store's thread, so they only queue.

  void onFailed() const {
    NextFrameCall::Add(&InAppReview::OpenBrowser);
    onComplete();
  }

  void onComplete() const {
    NextFrameCall::Add({progressPanel, [panel = progressPanel] { panel->HideMessage(); }});
    if (callback) NextFrameCall::Add(callback);
  }

  engine::Callback<> callback;
  engine::Ref<WarningPanel> progressPanel;  // the player may close it first
};

}  // namespace

void InAppReview::Launch(engine::Callback<> callback) {
  if (Utils::isEditor()) {
    OpenBrowser();
    callback();
  } else {
    std::make_shared<InAppReviewAndroid>(std::move(callback))->launch();
  }
}

void InAppReview::OpenBrowser() {
  const std::string address = ConstSettings::GetApplicationMarketURL();
  if (Utils::isEditor()) {
    QorDebugExtensions::Warning(QorDebug::SceneLoader, "Open URL: " + address);
  } else if (address.size() > 1) {
    engine::Device::Current().OpenLink(address);
  }
}

}  // namespace Qor::Services
