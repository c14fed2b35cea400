#pragma once

#include "game/carservice/tires/control_panel.h"
#include "game/kit/indicator.h"
#include "services/audio/playing_sound.h"

/// Raises and lowers its two rams while a button is held. The car tilts by itself, so give the two the same pace.
class Jack final : public engine::Component {
 public:
  static void Describe(engine::Fields<Jack>& fields);

  engine::Ref<::ControlPanel> ControlPanel() const { return controlPanel; }

  /// Only for "up".
  void PickUp(const std::string& button);
  /// Only for "down".
  void PutDown(const std::string& button);
  void Cancel();

  /// Shows or hides the control panel.
  void Switch(bool on);
  void DragSwitch(bool on) { handler->SwitchDrag(on); }
  void TurnBackSwitch(bool on) { handler->turnBack = on; }
  void TurnOffHandler(bool off) { handler->turn_off = off; }
  void SetOrderInLayer(int order) { ren->order = order; }

  /// The indicator fills on the way up, rather than on the way down.
  bool lifting = true;
  engine::Event<> Top, Bottom;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Run(bool upwards);
  void ShowProgress();

  engine::Ref<engine::Object> element_1, element_2;
  engine::Ref<::ControlPanel> controlPanel;
  float speed = 0.4f;  // of the whole way, a second
  engine::Ref<SpriteTouchHandler> handler;
  engine::Ref<Indicator> indicator;

  float progress = 0;  // 0 is down and 1 is up
  engine::Vec3 startPositionElement1{}, startPositionElement2{}, targetElement1{}, targetElement2{};
  bool up = false, down = false;
  Qor::PlayingSound _jackSound;
  engine::Ref<engine::Sprite> ren;
};
