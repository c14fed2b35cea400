#pragma once

#include "engine/core/enum.h"
#include "framework/ui/button_click_handler.h"

namespace Qor {

/// A settings switch that is on while its sound, or the vibration, is off. Only `Sounds` and `Vibro` are stored.
class AudioToggle final : public ToggleButton {
 public:
  ENGINE_MEMBER_ENUM(Toggles, int, MusicDeprecated, Sounds, Vibro, FX, Music, Voice);

  static void Describe(engine::Fields<AudioToggle>& fields);

 private:
  void OnWake() override;
  void OnEnable() override { SetValues(); }
  void OnValueChanged(bool param) override;

  void SetValues();
  bool IsSilenced() const;

  Toggles ToggleType = Toggles::MusicDeprecated;
  bool active = false;  // false while the switch is only being made to show the state
};

}  // namespace Qor
