#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/render/sprite.h"
#include "game/firebrigade/input_base.h"

/// A button among the sprites. It acts when the finger that went down on its collider is lifted there.
class ButtonController final : public InputBase {
 public:
  ENGINE_MEMBER_ENUM(Button, int, Sounds, Music, Play, Settings, Pause, Resume, Menu, Restart, ExitSubmit = 9,
                     ExitCancel, EscButton, carUp, carDown, nextLocation, mapClick, firePoint, goToFirePoint,
                     backToGarage, window, menuTable, test, alarm, rate, OtherGame1, OtherGame2, OtherGame3, OtherGame4,
                     OtherGame5, OtherGame6, DressUp, CarWash, TireService, Workshop, PlayRandom, AirGarage, Office,
                     DeepmoMap);

  static void Describe(engine::Fields<ButtonController>& fields);

  void Init() { ButtonUp(); }
  void SetButtonState(bool enabled);
  /// Leaves the picture as it is.
  void SwitchRadio(bool enabled) { is_enabled = enabled; }
  /// 1 opens the car wash, 2 the tire service and 3 the workshop.
  void ClickBttn(int value);

  bool OnTouchDown(engine::Vec2 point) override;
  bool OnTouchUp(engine::Vec2 point) override;
  bool OnTouchMove(engine::Vec2 point) override;
  bool OnTouchExit(engine::Vec2 point) override;

  // What the kinds do, each without the click.
  void PlayButton();
  void PlayRandomButton();
  void MenuButton();
  void PauseButton();
  void ResumeButton();
  /// Also while a pause table is still sliding in: it will not stop the time on arriving.
  void RestartButton();
  void BtnCarUp();
  void BtnCarDown();
  void BtnNextLocation();
  /// Needs a `FirePoint` beside it.
  void BtnFirePoint();
  void BtnGoToFirePoint();
  void BtnBackToGarage();
  /// Needs a `Window` beside it.
  void BtnWindow();
  void BtnMenuTable();
  void BtnRate();
  void BtnOtherGame1() { BtnOtherGame(0); }
  void BtnOtherGame2() { BtnOtherGame(1); }
  void BtnOtherGame3() { BtnOtherGame(2); }
  void BtnOtherGame4() { BtnOtherGame(3); }
  void BtnOtherGame5() { BtnOtherGame(4); }
  void BtnOtherGame6() { BtnOtherGame(5); }

 private:
  void OnWake() override;
  void OnFirstFrame() override { Init(); }

  void ButtonUp() { ShowSprite(false); }
  void ButtonDown() { ShowSprite(true); }
  void ShowSprite(bool down);

  void OnButtonPress();
  void BtnOtherGame(int index);

  Button type = Button::Sounds;
  /// Up and down, and for a `radio` button the same again while it is disabled. With none, its look never changes.
  std::vector<engine::Picture> sprites;
  bool radio = false;
  bool is_enabled = true;
  engine::Clip click_sound;
  float bounce = 0;  // how much its scale swells for a moment when it is touched

  engine::Ref<engine::Sprite> button_renderer;
};

/// Keeps a touch that begins on its collider from all that lies beneath.
class ButtonLocker final : public InputBase {
 public:
  bool OnTouchDown(engine::Vec2) override { return true; }
};
