#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/rect.h"

/// Slides a UI panel on and off the screen. Across the slide it goes to this object's local position, so anchor the
/// panel where its anchored and its local position agree.
class PanelController final : public engine::Component {
 public:
  using MyDelegate = engine::Callback<>;

  static void Describe(engine::Fields<PanelController>& fields);

  void ShowPanel() { ShowPanel({this, &PanelController::NoMethod}); }
  void HidePanel() { HidePanel({this, &PanelController::NoMethod}); }
  /// `callback` comes at the end of each slide: never if neither direction is set, and twice if both are.
  void ShowPanel(const MyDelegate& callback) { Slide({xVisiblePosition, yVisiblePosition}, callback); }
  void HidePanel(const MyDelegate& callback) { Slide({xInvisiblePosition, yInvisiblePosition}, callback); }

  void PanelButtonPress(const std::string& state) { ButtonPressEvent(state); }

  engine::Event<const std::string&> ButtonPressEvent;

 private:
  void OnDestroy() override { tween.Kill(); }
  void Slide(engine::Vec2 to, const MyDelegate& callback);
  void MovePanel(engine::Vec2 target, const MyDelegate& callback);
  void NoMethod();

  bool Horizontal = false, Vertical = false;
  engine::Ref<engine::ui::Rect> panelRectTransform;
  float xInvisiblePosition = 0, xVisiblePosition = 0, yInvisiblePosition = 0, yVisiblePosition = 0;
  float second = 0;  // of a slide; 0 means the usual
  engine::Tween tween;
};
