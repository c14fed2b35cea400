/*
 * Plays the office scene and chooses the game that follows it. On the first frame the controller
 * takes the visit number from the shared buffer, stores that visit's game as the selected one and
 * starts a routine that acts out the phone call. The button writes the same buffer variable, so a
 * click replaces that choice before it switches scene.
 */
#include "game/laboratory/older/office.h"

#include "engine/core/log.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/older/clips.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;
using Deepmora::Act;

namespace {

constexpr float kReplicaVolume = 0.6f;

}  // namespace

void OfficePlaygroundController::Describe(Fields<OfficePlaygroundController>& fields) {
  using Self = OfficePlaygroundController;
  fields.Required("mainAnimation", &Self::mainAnimation);
  fields.Add("startingReplica", &Self::startingReplica);
  fields.Add("selectMiniGameNumber", &Self::selectMiniGameNumber);
  fields.Required("orderMiniGame", &Self::orderMiniGame);
}

void OfficePlaygroundController::OnFirstFrame() {
  // Read before it is set, so the first visit gets false and later ones get true; TakeTheCall
  // greets on true.
  firstStart = BufferManager::GetVar(Buffer::Vars::FirstStart, false);
  BufferManager::SetVar(Buffer::Vars::FirstStart, true);

  numberCurrentGame = BufferManager::GetVar(Buffer::Vars::numberNextMinigame, 0);
  BufferManager::SetVar(Buffer::Vars::numberNextMinigame, numberCurrentGame);
  // `at` throws if the visit number lies outside the list. With the order {2, 0, 3, 1}, visit
  // number 1 selects game 0.
  BufferManager::SetVar(Buffer::Vars::NumberMiniGameSelected, orderMiniGame.at(numberCurrentGame));
  BufferManager::SetVar(Buffer::Vars::NumberEndminiGame, -1);

  AudioController::PlayMusic("Loop 26 song");
  Start(TakeTheCall());
}

Routine OfficePlaygroundController::TakeTheCall() {
  mainAnimation->Play("Idle");
  mainAnimation->Queue("SayCycle", Rig::kLoop);
  float greeting = 0;
  if (firstStart) greeting = AudioController::PlaySound(startingReplica, StreamGroup::VOICE, 0, kReplicaVolume);
  // Without a greeting this waits 0 seconds; with one, the phone rings after the voice has ended.
  co_await Seconds{greeting};

  AudioController::PlaySound("call");
  co_await Act(*mainAnimation, "SayCyclePhone");
  co_await Act(*mainAnimation, "SayCyclePhone2");

  mainAnimation->Play("SayCyclePhone3", Rig::kLoop, 1);
  // PlaySound returns the length of the sound, so the talking loop runs for as long as the voice
  // does.
  co_await Seconds{AudioController::PlaySound("nb-4", StreamGroup::VOICE)};

  AudioController::PlaySound("tubeDwn");
  mainAnimation->Play("SayCyclePhone4", Rig::kOnce, 1);
  AudioController::PlaySound("stepOffice");
  mainAnimation->Queue("Walk", Rig::kOnce, 1);
}

void SelectMiniGame::Describe(Fields<SelectMiniGame>& fields) {
  fields.Required("selectScene", &SelectMiniGame::selectScene);
  fields.Operation("Click", &SelectMiniGame::Click);
}

void SelectMiniGame::Click(int number) {
  log::Info("{}", number);
  BufferManager::SetVar(Buffer::Vars::NumberMiniGameSelected, number);
  SceneLoader::SwitchToScene(selectScene);
}
