#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// A panel that pops in over a blocker and pauses the game.
class PanelPause final : public engine::Component {
 public:
  static void Describe(engine::Fields<PanelPause>& fields);

  /// Opens it, or closes it again.
  void OpenSettingsPannel() { ShowPannel(!pannel_shown, true); }
  void OnBlockerClick();
  /// A true `param` closes it.
  void ShowPannel(bool param, bool use_tween);

 private:
  void OnEnable() override;
  void Settle(bool closed);

  bool pannel_shown = true;  // while it is closed
  float anim_duration = 0.2f;
  engine::Ease easing = engine::Ease::InCubic;
  bool usingTimeScale = false;
  engine::Ref<engine::Object> pannel;
  engine::Ref<engine::Object> blocker;
};
