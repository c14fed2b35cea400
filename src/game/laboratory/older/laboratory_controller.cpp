/*
 * Stages the visits to the laboratory between mini-games. At the first frame it reads the chosen
 * game and the game just ended from the BufferManager, which carries them between scenes. With no
 * ended game, BringTask plays the visitor's scene for the chosen one and then opens its scene;
 * after the analysis or the microbes, ReturnResult plays instead and opens nothing. The helpers
 * start clips or voices and answer with their length, so that the routines can await them.
 */
#include "game/laboratory/older/laboratory_controller.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/core/run.h"
#include "engine/tween/tween.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/older/clips.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;
using Deepmora::Act;

namespace {

// These values are stored in the buffer and index kGameScenes, so the order here and there must
// agree. kGameCount must stay last, as it gives the size of that table.
enum Game { kAnalysis, kOperation, kLaser, kMicrobes, kGameCount };

constexpr std::array<Scenes, kGameCount> kGameScenes = {Scenes::TableWithMicroscope, Scenes::OperatingRoom,
                                                        Scenes::OperatingScannerAndLaser,
                                                        Scenes::Microscope_microbiologist_protection};
constexpr std::array<std::string_view, 3> nameAnalyzis = {"kal2_analysis", "kroy2_analysis", "mocha2_analysis"};
constexpr Color kPlainMixture{1, 240 / 255.f, 230 / 255.f};

PerRun<Event<>> on_level_complete;

// Starts the voice and turns what PlaySound returns into a wait, so a routine can hold until the
// line is spoken.
Seconds Say(std::string_view voice) { return {AudioController::PlaySound(voice, StreamGroup::VOICE)}; }

}  // namespace

void LaboratoryController::Describe(Fields<LaboratoryController>& fields) {
  fields.Required("nubbaAnimation", &LaboratoryController::nubbaAnimation);
  fields.Required("personageAnimation", &LaboratoryController::personageAnimation);
  fields.Operation("Skip", &LaboratoryController::Skip);
}

Event<>& LaboratoryController::OnLevelComplete() { return *on_level_complete; }

void LaboratoryController::Skip() {
  // Tests the member and not the buffer, which OnFirstFrame resets while a result is still on
  // show.
  if (numMiniGameEnded == kNoGame) OpenGame();
}

// The selection must lie between 0 and 3, as at() throws for an index outside the table.
void LaboratoryController::OpenGame() const { SceneLoader::SwitchToScene(kGameScenes.at(numberMiniGameSelection)); }

void LaboratoryController::OnFirstFrame() {
  AudioController::PlayMusic("Loop 24 song");
  numberMiniGameSelection = BufferManager::GetVar(Buffer::Vars::NumberMiniGameSelected, 0);
  numMiniGameEnded = BufferManager::GetVar(Buffer::Vars::NumberEndminiGame, kNoGame);

  if (numMiniGameEnded == kNoGame) {
    Start(BringTask());
  } else if (numMiniGameEnded == kAnalysis || numMiniGameEnded == kMicrobes) {
    // Resets the stored value so that the next visit brings a task and does not show this result
    // again.
    BufferManager::SetVar(Buffer::Vars::NumberEndminiGame, kNoGame);
    Start(ReturnResult(numMiniGameEnded == kAnalysis ? "nb-18" : "nb-39"));
  }

  // Steps the stored number round the four games, whichever branch ran above: 0 becomes 1, and 3
  // goes back to 0.
  numberCurrentGame = (BufferManager::GetVar(Buffer::Vars::numberNextMinigame, 0) + 1) % kGameCount;
  BufferManager::SetVar(Buffer::Vars::numberNextMinigame, numberCurrentGame);
}

Routine LaboratoryController::BringTask() {
  switch (numberMiniGameSelection) {
    case kAnalysis:
      co_await BringSample();
      break;
    case kOperation: {
      const Routine call = CallToSurgery("nb-19");
      co_await call;
      break;
    }
    case kLaser: {
      const Routine call = CallToSurgery("nb-25");
      co_await call;
      break;
    }
    case kMicrobes:
      co_await BringMicrobes();
      break;
    default:
      // An unknown selection ends the routine here, before OpenGame is reached.
      co_return;
  }
  OpenGame();
}

Seconds LaboratoryController::WalkInWith(std::string_view sample) {
  personageAnimation->SetSkin("GiraffeGirl");
  personageAnimation->SetAttachment("WeaponL", sample);
  return Act(*personageAnimation, "WalkAssistants");
}

Seconds LaboratoryController::HandOver(std::string_view sample) {
  // The sample changes hands 0.2 seconds into the two clips below. The lambda holds a view, so the
  // text must outlive that delay; the callers pass literals or entries of nameAnalyzis.
  tween::AfterGameTime(0.2f, {this, [this, sample] {
                                personageAnimation->SetAttachment("WeaponL", "");
                                nubbaAnimation->SetAttachment("weapon2", sample);
                              }});
  personageAnimation->Play("IdleAssistants", Rig::kOnce, 1);
  // The visitor's clip runs alongside, but the wait that is returned is that of Nubba's clip.
  return Act(*nubbaAnimation, "IdleForAssistant", 1);
}

Routine LaboratoryController::BringSample() {
  // The upper bound is exclusive, so this draws 0, 1 or 2, each a valid index below. The number
  // also goes to the buffer, under NumberAnalyzis.
  numberAnalyzes = chance::Range(0, static_cast<int>(nameAnalyzis.size()));
  BufferManager::SetVar(Buffer::Vars::NumberAnalyzis, numberAnalyzes);
  const std::string_view sample = nameAnalyzis.at(numberAnalyzes);

  co_await WalkInWith(sample);
  personageAnimation->Play("Say", Rig::kLoop, 1);
  co_await Say("nb-5");
  co_await HandOver(sample);
  co_await Act(*personageAnimation, "WalkAssistantsBack", 1);
}

// The voice is taken by value because a coroutine keeps its own copy of such a parameter, which
// stays valid across the waits before it is used.
Routine LaboratoryController::CallToSurgery(std::string voice) {
  personageAnimation->SetSkin("RaccoonBoy");
  co_await Act(*personageAnimation, "Run1Surgeon");
  personageAnimation->Play("IdleSurgeon", Rig::kLoop, 1);
  nubbaAnimation->Play("SayCycle", Rig::kLoop);
  co_await Say(voice);
  // Both run off together; the length of Nubba's clip decides when the routine ends and the game
  // opens.
  personageAnimation->Play("Run1BackSurgeon", Rig::kOnce, 1);
  co_await Act(*nubbaAnimation, "Run");
}

Routine LaboratoryController::BringMicrobes() {
  co_await WalkInWith("mocha2_analysis");
  co_await Seconds{1};
  co_await HandOver("mocha2_analysis");
  nubbaAnimation->Play("SayCycle", Rig::kLoop, 2);
  // The visitor leaves while Nubba speaks, and the game opens at the end of the voice, not of the
  // walk.
  personageAnimation->Play("WalkAssistantsBack", Rig::kOnce, 1);
  co_await Say("nb-29");
}

// The event is raised before the first wait, so listeners hear of the result before the visitor
// walks in.
Routine LaboratoryController::ReturnResult(std::string first_voice) {
  OnLevelComplete()();
  nubbaAnimation->SetAttachment("weapon2", "k222");
  nubbaAnimation->SetAttachment("weapon3", "k111");
  const Color mixture = BufferManager::GetVar(Buffer::Vars::MixtureColor, kPlainMixture);
  // The k111 attachment sits in Nubba's weapon3 slot and later in the visitor's weapon2 slot. Both
  // slots get the colour now, so the mixture looks the same after it has changed hands.
  nubbaAnimation->SetSlotColor("weapon3", mixture);
  personageAnimation->SetSlotColor("weapon2", mixture);
  co_await WalkInWith("");

  // The timer runs beside the clip awaited below, so the objects pass over 0.3 seconds into it.
  tween::AfterGameTime(0.3f, {this, [this] {
                                nubbaAnimation->SetAttachment("weapon2", "");
                                nubbaAnimation->SetAttachment("weapon3", "");
                                personageAnimation->SetAttachment("WeaponL", "k222");
                                personageAnimation->SetAttachment("weapon2", "k111");
                              }});
  co_await Act(*nubbaAnimation, "IdleForAssistant2", 1);

  nubbaAnimation->Play("SayCycle", Rig::kLoop);
  // The game's own line comes first, then a fixed one, then one drawn from nb-47 to nb-52, as the
  // upper bound is exclusive.
  const std::vector<std::string> speech{first_voice, "nb-46", fmt::format("nb-{}", chance::Range(47, 53))};
  co_await Seconds{AudioController::PlaySound(speech, StreamGroup::VOICE)};
  nubbaAnimation->Play("Idle", Rig::kLoop);
  personageAnimation->Play("WalkAssistantsBack");
}
