#pragma once

#include "engine/ui/rect.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/pointer_click_handler.h"

namespace Qor {

/// A body that scales in and out in real time, over a full-screen blocker that closes it when tapped.
/// It hides at its first frame.
class DialoguePanel : public engine::Component, public IOrderedView {
 public:
  static void Describe(engine::Fields<DialoguePanel>& fields);

  /// Shown or opening.
  bool isVisible() const { return pannelVisible; }

  virtual void ShowPannel(bool param, bool use_tween = true);
  void TogglePannel() { ShowPannel(!pannelVisible); }
  void OpenSettingsPannel() { TogglePannel(); }

  /// Join and leave the ordered views, if it `contains_external_links`.
  void CreateLink();
  void DestroyLink();
  void OnVisibilityChanged(bool visible) override;

  /// The body and the blocker have been switched on or off.
  engine::Event<bool> OnVisibleChanged;

 protected:
  void OnWake() override;
  void OnFirstFrame() override { ShowPannel(false, false); }
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnBlockerClick() { ShowPannel(false); }
  virtual void TweenAnimation(bool show, engine::Callback<> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

  engine::Ref<engine::ui::Rect> pannel;
  engine::Ref<engine::Object> blocker;
  float anim_duration = 0.2f;
  bool contains_external_links = false;
  /// When another view covers it, it closes instead of waiting to show again.
  bool disable_on_overlap_view = true;
  int order_of_view = 0;

 private:
  void ShowAnimated(bool param) { ShowPannel(param); }
  void OnBlockerTouched(const engine::ui::Pointer&);
  void DeactivateView();

  bool pannelVisible = false;
  engine::Ref<PointerClickHandler> blocker_handler;
  double timeAllowBlocker = 0;  // in real time
  engine::Routine showRoutine;
};

/// An older name; new scenes use `DialoguePanel`.
/// No shipped scene places it.
class SettingsPanel final : public DialoguePanel {
 public:
  engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Qor
