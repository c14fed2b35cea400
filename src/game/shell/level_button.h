#pragma once

#include "engine/scene/component.h"
#include "game/shell/scenes_fwd.h"

namespace engine {
class Particles;
class Rig;
namespace ui {
class Button;
}
}  // namespace engine

/// One game on the map. Its object also carries the `ui::Button`.
class LevelButton final : public engine::Component {
 public:
  /// Straight in, through the flight briefing, or through the laboratory's opening (the first time only).
  ENGINE_MEMBER_ENUM(StartingCutscene, int, None, SkyvarroOffice, DeepmoOffice);

  /// Reserved: the briefing is shown before every flight, so nothing is stored under it.
  static constexpr std::string_view shownSkyvarKey = "ShownSkyvarroCutscene";
  static constexpr std::string_view shownDeepmoKey = "ShownDeepmoCutscene";

  static void Describe(engine::Fields<LevelButton>& fields);

  LevelButton();

  void ButtonPress();
  /// Unlocks or locks it.
  void SetActive(bool unlocked, bool playAnimation);
  void SwitchSprites();
  void Flip() { SetActive(!active, true); }

  /// Stops its picture and its radar.
  void Rest();
  /// Marks it as the one to play next, after what its picture is doing.
  void Highlight();

 private:
  void OnWake() override;

  engine::Ref<engine::ui::Button> button;
  /// By default the first effect below it.
  engine::Ref<engine::Particles> radarParticle;
  engine::Ref<engine::Rig> skeleton;
  /// Shown while it is locked.
  engine::Ref<engine::Object> padlock;
  Qor::Scenes level;  // the flood's flight unless the scene says otherwise
  /// Through the choice of aircraft; only a flight level can be entered so.
  bool goToAirGarage = true;
  StartingCutscene startingCutscene = StartingCutscene::None;
  bool active = true;
};
