#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/actions.h"
#include "game/carservice/tools/finger_swipe.h"

class TireServiceController;

/// A machine's "up" and "down" buttons, which work once the panel has been pulled down to its place.
///
/// It starts switched on, somewhere below the director, and hides itself. The buttons' colliders lie behind its own.
class ControlPanel final : public SpriteTouchHandler {
 public:
  ENGINE_MEMBER_ENUM(ControlState, int, off, tryTurnOn, on);

  static void Describe(engine::Fields<ControlPanel>& fields);

  ControlState State() const { return state; }

  void ActivateControlPanel();
  void TurnOffAndHideControlPanel(bool instant);
  /// "top" or "bottom".
  void ShowHelpFinger(std::string_view name);
  void HideHelpFinger() { ShowHelpFinger({}); }

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;

  /// "up" or "down".
  engine::Actions<const std::string&> ButtonPress;
  /// Any touch on the working panel has ended.
  engine::Actions<> ButtonUp;
  /// It has been pulled to its place: "LiftUp" and "PutDown" in turn.
  engine::Actions<const std::string&> StartControlEvent;
  /// It has slid somewhere by itself: "liftUp" and "putDown" in turn.
  engine::Event<const std::string&> GameStageEvent;

 private:
  void OnFirstFrame() override;

  void ShowLight(bool green);
  void HidePressedImages();
  engine::Vec2 PointerInView() const;
  bool IsOnTheWay(float y) const;
  engine::Routine Pull();
  void Press(engine::Object& image, const std::string& button);
  void SlideToWork();
  void LetGoOfPull();
  void ReportSlide();

  engine::Ref<engine::Object> startPoint, positionForWork;
  engine::Ref<engine::Collider> col1, col2;  // up and down
  engine::Ref<engine::Object> imageButtonPressUp, imageButtonPressDown;
  engine::Picture redColorLight, greenColorLight;
  engine::Ref<engine::Object> greenLight;
  engine::Ref<engine::Sprite> SignalLight;
  engine::Ref<FingerSwipe> finger;
  engine::Ref<engine::Object> helpFingerTop, helpFingerBottom;
  bool OnTouchShowPanel = false;  // a tap does instead of a pull

  engine::Tween tweener;  // back up, after half a pull
  engine::Routine DragPanel;
  ControlState state = ControlState::off;
  bool liftPlatform = true, pressUpButton = true;
  engine::Ref<TireServiceController> tireService;
};
