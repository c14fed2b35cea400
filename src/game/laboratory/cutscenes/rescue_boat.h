#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "game/shell/scenes_fwd.h"

namespace Deepmora {

/// Lasts as long as its voice, and a moment more.
class CutsceneRescueBoatStartController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CutsceneRescueBoatStartController>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  void OnDestroy() override { engine::tween::KillAll(); }
  engine::Routine Perform();

  Qor::Scenes m_NextScene{};
};

}  // namespace Deepmora

/// The rescued jump ashore one after another, line up and wave.
class CutsceneRescueBoatEndController final : public engine::Component {
 public:
  /// The moment in the jump from which a survivor is drawn in front of the boat.
  static constexpr std::string_view JUMP_EVENT = "JumpChangeOrder";

  class CharactersContainer {
   public:
    static void Describe(engine::Fields<CharactersContainer>& fields);

    engine::Ref<engine::Rig> survivalAnimation() const { return m_SurvivalAnimation; }
    /// Local.
    engine::Vec2 survivalPosition() const { return m_SurvivalPosition; }
    bool flipOnEnd() const { return m_FlipOnEnd; }

   private:
    engine::Ref<engine::Rig> m_SurvivalAnimation;
    engine::Vec2 m_SurvivalPosition{};
    bool m_FlipOnEnd = false;
  };

  static void Describe(engine::Fields<CutsceneRescueBoatEndController>& fields);

  /// Begins that survivor's turn. The others follow, and after the last comes the map.
  void CharacterJump(int id);

 private:
  void OnFirstFrame() override;
  void BringForwardInJump(int id);
  engine::Routine GoAshore(int id);

  std::vector<CharactersContainer> m_Survivals;
  std::string m_JumpAnimation, m_IdleAnimation, m_WalkAnimation, m_HandWaveAnimation;
  std::string sound;
};
