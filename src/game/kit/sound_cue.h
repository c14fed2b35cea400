#pragma once

#include <map>
#include <string>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

/// Lets event lists and animator clips make a sound: `{call: PlayCue, with: din}`, `{call: SayCue, with: pp-22}`.
class SoundCue final : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundCue>& fields);

  void PlayCue(const engine::Clip& clip);
  /// In the current language.
  void SayCue(const std::string& voice);

 private:
  void OnLoaded() override;

  std::map<std::string, engine::Clip> rig_events_;  // what the events of the rig beside it sound like
};
