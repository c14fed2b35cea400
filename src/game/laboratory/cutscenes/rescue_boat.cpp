/*
 * Times the two scenes of the rescue boat. The first waits for a voice to end and opens the next
 * scene. The second subscribes to every survivor's rig and then runs a chain: CharacterJump starts
 * GoAshore, which calls CharacterJump with the next index when its survivor has arrived. An index
 * past the end closes the chain and sets the timer for the map.
 */
#include "game/laboratory/cutscenes/rescue_boat.h"

#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/kit/transform_sorting.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;

namespace {

// Survivor 0 gets 55 and survivor 2 gets 57, so each later one sorts above those already ashore.
constexpr int kFirstSortingValueAshore = 55;
constexpr float kFarewellSeconds = 3;

}  // namespace

namespace Deepmora {

void CutsceneRescueBoatStartController::Describe(Fields<CutsceneRescueBoatStartController>& fields) {
  fields.Required("m_NextScene", &CutsceneRescueBoatStartController::m_NextScene);
}

Routine CutsceneRescueBoatStartController::Perform() {
  co_await Seconds{1.5f};
  const float voice = AudioController::PlaySound("pb-18", StreamGroup::VOICE);
  // PlaySound answers with the voice's length in seconds: a voice of 4 s ends the scene 5.5 s
  // after its start.
  co_await Seconds{voice};
  staging::GoOnTo(m_NextScene);
}

}  // namespace Deepmora

void CutsceneRescueBoatEndController::CharactersContainer::Describe(Fields<CharactersContainer>& fields) {
  fields.Required("m_SurvivalAnimation", &CharactersContainer::m_SurvivalAnimation);
  fields.Required("m_SurvivalPosition", &CharactersContainer::m_SurvivalPosition);
  fields.Add("m_FlipOnEnd", &CharactersContainer::m_FlipOnEnd);
}

void CutsceneRescueBoatEndController::Describe(Fields<CutsceneRescueBoatEndController>& fields) {
  using Self = CutsceneRescueBoatEndController;
  fields.Required("m_Survivals", &Self::m_Survivals);
  fields.Required("m_JumpAnimation", &Self::m_JumpAnimation);
  fields.Required("m_IdleAnimation", &Self::m_IdleAnimation);
  fields.Required("m_WalkAnimation", &Self::m_WalkAnimation);
  fields.Required("m_HandWaveAnimation", &Self::m_HandWaveAnimation);
  fields.Required("sound", &Self::sound);
}

void CutsceneRescueBoatEndController::OnFirstFrame() {
  // All handlers are attached before the first jump starts, so no change of order is missed.
  for (int id = 0; id < std::ssize(m_Survivals); ++id) BringForwardInJump(id);
  AudioController::PlaySound(sound, StreamGroup::VOICE);
  CharacterJump(0);
}

void CutsceneRescueBoatEndController::BringForwardInJump(int id) {
  const Ref<Rig> survivor = m_Survivals[id].survivalAnimation();
  // Captures by value, because the handler runs long after this call has returned.
  const auto bring_forward = [survivor, id](const Take&, const std::string& event) {
    if (event == JUMP_EVENT) TransformSorting::SetSortingValue(survivor->GetObject(), kFirstSortingValueAshore + id);
  };
  survivor->on_event += {this, bring_forward};
}

void CutsceneRescueBoatEndController::CharacterJump(int id) {
  // An empty list fails this test at index 0 and goes straight to the farewell.
  if (id < std::ssize(m_Survivals)) {
    Start(GoAshore(id));
  } else {
    tween::AfterGameTime(kFarewellSeconds, {this, [] { staging::GoOnTo(Scenes::Map); }});
  }
}

Routine CutsceneRescueBoatEndController::GoAshore(int id) {
  // This reference is held across the waits below, so m_Survivals must not change while a turn is
  // running.
  const CharactersContainer& entry = m_Survivals.at(id);
  const Ref<Rig> survivor = entry.survivalAnimation();
  co_await Seconds{1};
  // Not awaited: the walk starts one second after the jump does, whatever the clip's length.
  staging::PlayThenLoop(*survivor, m_JumpAnimation, m_IdleAnimation);
  co_await Seconds{1};

  survivor->Play(m_WalkAnimation, Rig::kLoop);
  co_await tween::LocalMoveTo(survivor, Vec3(entry.survivalPosition(), survivor->GetObject().Position().z), 1.5f);
  // Set outright and not toggled, so the final facing does not depend on the one before.
  survivor->flip_x = entry.flipOnEnd();
  // A random starting frame keeps the line from waving in step.
  Extensions::SetAnimationAtRandomFrame(*survivor, 0, m_HandWaveAnimation, Rig::kLoop);
  // A turn takes 1 + 1 + 1.5 = 3.5 s, so three survivors need 10.5 s and the map follows 3 s
  // later.
  CharacterJump(id + 1);
}
