/*
 * Steps through `Stages` in order, driven by completion events. `Init` resets the scene and
 * schedules the first step; after that a finished tool raises `OnWashingComplete`, `FinishStage`
 * starts a short timer, `Advance` moves `stage` on and `Story` starts what belongs to it. From the
 * cloth on, a start method also puts away the tool before it, so these methods rely on the order
 * of `Stages`.
 */
#include "game/carservice/wash/car_wash_controller.h"

#include "engine/core/log.h"
#include "engine/tween/looks.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace CarWashScene {
namespace {

namespace tween = engine::tween;
using Qor::AudioController;

constexpr float kPauseBetweenStages = 0.5f;
constexpr float kDirtFadeSeconds = 2;

}  // namespace

void CarWashController::Describe(engine::Fields<CarWashController>& fields) {
  fields.Required("car", &CarWashController::car);
  fields.Required("hose", &CarWashController::hose);
  fields.Required("dirt", &CarWashController::dirt);
  fields.Required("dirt_2", &CarWashController::dirt_2);
  fields.Required("washCloth", &CarWashController::washCloth);
  fields.Required("cleaner", &CarWashController::cleaner);
  fields.Required("fan", &CarWashController::fan);
  fields.Add("spotLights", &CarWashController::spotLights);
  fields.Required("music", &CarWashController::music);
}

void CarWashController::OnFirstFrame() {
  Init();
  car->CarLeft += {this, &CarWashController::CarMoveAway};
  for (engine::Event<>* done : {&hose->OnWashingComplete, &washCloth->OnWashingComplete, &cleaner->OnWashingComplete,
                                &fan->OnWashingComplete}) {
    *done += {this, &CarWashController::FinishStage};
  }
}

// Ends the pending step along with the fades, so no timer calls a controller that is gone.
void CarWashController::OnDestroy() { tween::KillAll(); }

void CarWashController::Init() {
  AudioController::PlayMusic(music);
  dirt->SetEnabled(true);
  dirt_2->SetActive(true);
  // Later stages fade both sprites to 0, so a fresh start needs them opaque again.
  car->DirtSprite()->color.a = car->DirtySprite()->color.a = 1;
  car->waterSpriteParent->SetActive(false);

  cleaner->waterSpriteMask->SetX(Wiper::kWaitingX);
  cleaner->GetObject().SetX(Wiper::kStartX);
  cleaner->SetActive(false);
  washCloth->SetActive(true);
  // Must be set before the hose sprays: `LeaveFoam` compares with the car's collider and hangs the
  // foam on the car.
  hose->car = car;
  hose->SetActive(false);
  for (const auto& light : spotLights) light->SetActive(false);

  // `Start` has no work of its own; half a second later `Advance` goes on to `MoveIn`.
  stage = Stages::Start;
  FinishStage();
}

void CarWashController::FinishStage() { StoryContinue(kPauseBetweenStages); }

void CarWashController::StoryContinue(float delay) {
  story = tween::AfterRealTime(delay, {this, &CarWashController::Advance});
}

void CarWashController::Advance() {
  // The successor of `End` is `Start`, so without this a late call would wrap round.
  if (stage == Stages::End) return;
  stage = GetNextEnumValueOf(stage);
  Story();
}

void CarWashController::Story() {
  engine::log::Info("Story({})", engine::NameOf(stage));
  switch (stage) {
    case Stages::Start:
      break;
    case Stages::MoveIn:
      car->MoveParking("Riding", {this, &CarWashController::FinishStage});
      engine::log::Info("MoveIn");
      break;
    case Stages::Foam:
      return StartHoseWashing();
    case Stages::WashCloth:
      return StartWashcloth();
    case Stages::Cleaner:
      return StartCleaner();
    case Stages::Fan:
      return StartFan();
    case Stages::End:
      LevelProgression::UnlockNewLevel();
      Qor::GoOnTo(Qor::Scenes::Map);
      break;
  }
}

void CarWashController::StartHoseWashing() {
  car->StartWashingDirt();
  hose->SetActive(true);
  AudioController::PlayVoice("n-40");
}

void CarWashController::StartWashcloth() {
  // The first dirt layer fades over two seconds from the start of the cloth's turn; the second
  // waits for the cleaner.
  tween::FadeTo(car->DirtSprite(), 0, kDirtFadeSeconds);
  hose->SetActive(false);
  washCloth->SetActive(true);
  washCloth->StartWashing();
  AudioController::PlayVoice("n-41");
}

void CarWashController::StartCleaner() {
  tween::FadeTo(car->DirtySprite(), 0, kDirtFadeSeconds);
  washCloth->SetActive(false);
  cleaner->SetActive(true);
  cleaner->StartWashing();
}

void CarWashController::StartFan() {
  cleaner->SetActive(false);
  // The fan's `SetActive` slides it in and lets it react to taps; the stage ends once it has
  // blown.
  fan->SetActive(true);
  fan->StartWashing();
}

}  // namespace CarWashScene
