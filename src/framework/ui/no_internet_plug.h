#pragma once

#include "engine/ui/pointer.h"

namespace Qor {

/// Shows `plug` while the device is offline, looking once a second.
/// No shipped scene places it.
class NoInternetPlug final : public engine::Component, public engine::ui::PressTarget {
 public:
  static void Describe(engine::Fields<NoInternetPlug>& fields);

  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const engine::ui::Pointer&) override;

  engine::Ref<engine::Object> plug;
  /// It does nothing unless content packs are enabled.
  bool forAssetBundlesOnly = false;
  engine::Routine action;
};

}  // namespace Qor
