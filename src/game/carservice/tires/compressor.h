#pragma once

#include "engine/rig/rig.h"
#include "game/carservice/tires/control_panel.h"
#include "game/carservice/tires/manometer.h"
#include "services/audio/playing_sound.h"

namespace TireService_2 {

/// Pumps a tyre up or lets air out while a button is held.
class Compressor final : public engine::Component {
 public:
  static void Describe(engine::Fields<Compressor>& fields);

  /// Shows or hides the control panel and the gauge.
  void Switch(bool on, WheelState state);
  /// Only for "up".
  void Pumping(const std::string& button);
  /// Only for "down".
  void BlowAway(const std::string& button);
  void TurnOff() { manometer->Stop(); }
  /// The needle has come to rest there.
  void Stop(int percent);

  /// It was stopped at the right pressure.
  engine::Event<> WheelNormal;

 private:
  void OnEnable() override;
  void OnFirstFrame() override { compressorSkeleton->Play("Idle", engine::Rig::kLoop); }

  engine::Ref<ControlPanel> controlPanel;
  engine::Ref<engine::Rig> compressorSkeleton;
  engine::Ref<Manometer> manometer;
  Qor::PlayingSound _blowSound, _compressorSound;
};

}  // namespace TireService_2
