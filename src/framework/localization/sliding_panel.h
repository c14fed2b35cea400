#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/localization/lang_toggle.h"

namespace Qor::Localization {

/// Slides the language menu out of its parent's pivot and back, and scrolls it to the current language.
class SlidingPanel final : public engine::ui::Element {
 public:
  static void Describe(engine::Fields<SlidingPanel>& fields);

  /// Shows it if it is hidden, and hides it if it is shown.
  void ShowMenu();

 private:
  void OnWake() override;
  void OnFirstFrame() override { Init(); }

  void Init();
  void OnStopMove() { isMoving = false; }
  void ScrollToCurrentLanguage();
  engine::Vec2 GetSlidingTarget(bool show) const;
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);

  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  /// Upside down while the panel is shown.
  engine::Ref<engine::Object> Rotator;
  /// By default the first below it.
  engine::Ref<engine::ui::ScrollView> scroller;
  /// Where it is when shown, in its own widths and heights: y = 1 slides up and y = -1 down.
  engine::Vec2 slide_direction{};
  float sliderDeuration = 0.5f;  // seconds of game time
  std::vector<engine::Ref<LangToggle>> children;
};

}  // namespace Qor::Localization
