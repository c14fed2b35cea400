/*
 * Runs the game in two modes that share one good microbe. At first, microbes are spawned to attack
 * it, cakes made from them fill a power bar and hits drain it; a full bar leads through the
 * next-level screen and a transition to the second mode. There touches steer the good microbe
 * instead of firing the laser, and a randomly drawn number of bacteria must be eaten before the
 * finale starts. The microbes call back into this class, which keeps the bar and the counts, while
 * its events announce the end of the first mode and of the time.
 */
#include "game/laboratory/microbes/protection.h"

#include "engine/core/chance.h"
#include "engine/scene/templates.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/microbes/bad_microbes.h"
#include "game/laboratory/microbes/blaster.h"
#include "game/laboratory/microbes/common.h"
#include "game/laboratory/microbes/good_microbe.h"
#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using Qor::AudioController;

namespace {

struct Pace {
  float travel_seconds, spawn_interval;
};
// At 12 s a trip and a new microbe every 2 s, about six are under way at once; the hard pace makes
// it about ten.
constexpr Pace kEasy{12, 2};
constexpr Pace kHard{10, 1};

// About 3.6 units from the origin, beyond the attack reach of 2. The tutorial microbe's goal stays
// at the origin, so stopping nearer than that would set off an attack.
constexpr Vec2 kTutorialGoal{3, 2};
constexpr float kTutorialSeconds = 15;

// What a cake gives and a hit takes
constexpr float kPowerStep = 0.05f;
constexpr float kGrowthStep = 0.02f;
constexpr float kStepSeconds = 0.1f;
constexpr float kGrowsUpTo = 0.6f;
constexpr float kShrinksDownTo = 0.3f;

constexpr int kFewestBacteria = 15;
constexpr int kMostBacteria = 19;
constexpr float kBacteriaInterval = 0.5f;

constexpr float kCloseUpSize = 3;
constexpr float kCloseUpHeight = 0.6f;
constexpr float kCloseUpSeconds = 1.3f;
constexpr int kSuitTrack = 2;

struct Events {
  Event<> completed, time_is_over;
};
PerRun<Events> events;

}  // namespace

void MicroscopeMicrobiologist::Describe(Fields<MicroscopeMicrobiologist>& fields) {
  fields.Required("laser", &MicroscopeMicrobiologist::laser);
  fields.Required("setGenerationPoints", &MicroscopeMicrobiologist::setGenerationPoints);
  fields.Required("goodMicrobe", &MicroscopeMicrobiologist::goodMicrobe);
  fields.Required("powerIndicator", &MicroscopeMicrobiologist::powerIndicator);
  fields.Required("prefabMicrobe", &MicroscopeMicrobiologist::prefabMicrobe);
  fields.Required("prefabPhisicMicrobe", &MicroscopeMicrobiologist::prefabPhisicMicrobe);
  fields.Required("cakes", &MicroscopeMicrobiologist::cakes);
  fields.Add("timeAutoFinish", &MicroscopeMicrobiologist::timeAutoFinish);
}

Event<>& MicroscopeMicrobiologist::OnCompleted() { return events->completed; }
Event<>& MicroscopeMicrobiologist::TimeIsOver() { return events->time_is_over; }

void MicroscopeMicrobiologist::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &MicroscopeMicrobiologist::OnTouchStart});
}

void MicroscopeMicrobiologist::OnFirstFrame() {
  gameMode = GameMode::Chosen();
  const Pace pace = gameMode == EnumeratorsType::GameMode::hard ? kHard : kEasy;
  speed = pace.travel_seconds;
  intervalGen = pace.spawn_interval;

  AudioController::PlaySound("nb-30", Qor::StreamGroup::VOICE);
  AudioController::PlayMusic("Loop 28 song");
  microbes::HintsAreWanted() ? Tutorial() : Generation(Tween::kForever);
}

void MicroscopeMicrobiologist::OnTouchStart(Gesture& gesture) {
  if (secondModeActive) {
    goodMicrobe->MoveTo(Vec2(gesture.WorldPoint()));
  } else if (microbes::TouchesAMicrobe(gesture)) {
    // Only the show: the microbe hears the same touch itself and does its own bursting.
    laser->Shot(gesture.WorldPoint());
  }
}

// Spawning

Vec3 MicroscopeMicrobiologist::AnySpawnPoint() const {
  return Extensions::GetRandomValue(setGenerationPoints)->Position();
}

void MicroscopeMicrobiologist::Generation(int loops) {
  const auto spawn = [this] {
    const Vec3 point = AnySpawnPoint();
    // The spawn point doubles as the place to flee to. The goal is read at each spawn and then
    // stays fixed, which works because touches steer the good microbe only in the second mode.
    Instantiate(prefabMicrobe, point)->Activate(goodMicrobe->GetObject().XY(), speed, Vec2(point));
  };
  generation = tween::AfterGameTime(intervalGen, {this, spawn}).Loops(loops);
}

// Sends a single microbe; FeedMicrobe starts the endless stream after the first cake. Two spawn
// points at least are needed for at(1).
void MicroscopeMicrobiologist::Tutorial() {
  const auto spawn = [this] {
    const Vec3 point = setGenerationPoints.at(1)->Position();
    Instantiate(prefabMicrobe, point)->TutorialMicrobeActivate(kTutorialGoal, kTutorialSeconds);
  };
  generation = tween::AfterGameTime(intervalGen, {this, spawn});
}

void MicroscopeMicrobiologist::GenerationSecondMode() {
  countPhisicPicrobes = chance::Range(kFewestBacteria, kMostBacteria + 1);
  const auto spawn = [this] {
    Instantiate(prefabPhisicMicrobe, AnySpawnPoint())->Activate(goodMicrobe->GetCenterHeadtransform());
  };
  generation = tween::AfterGameTime(kBacteriaInterval, {this, spawn}).Loops(countPhisicPicrobes);
}

// The first mode

void MicroscopeMicrobiologist::FeedMicrobe(Ref<Object> tortik) {
  // The old value comes back from exchange, so this runs for the first cake alone. Killing the
  // spawner first keeps a game without hints from having two streams.
  if (!std::exchange(fisrstClick, true)) {
    generation.Kill();
    Generation(Tween::kForever);
    microbes::ClearHints();
    microbes::FinishTutorial();
  }
  AudioController::PlaySound("chaw");
  AudioController::PlaySound("Button - Click");
  staging::PlayThenLoop(goodMicrobe->GetAnimationController(), "Eating", "Idle");

  tween::ScaleTo(tortik, 0.4f, 0.5f);
  tween::MoveTo(tortik, Vec3(goodMicrobe->GetHeadCenter(), 0), 0.4f).OnComplete(this, [this, tortik] {
    Digest(tortik);
  });
}

void MicroscopeMicrobiologist::Digest(Ref<Object> cake) {
  cake->Destroy();
  // CheckPower waits for the tween's end, as the bar reaches the new amount only then. Twenty
  // cakes of 0.05 fill an empty bar if no hit lands.
  tween::FillTo(powerIndicator, powerIndicator->FillAmount() + kPowerStep, kStepSeconds)
      .Ease(Ease::InBounce)
      .OnComplete(this, &MicroscopeMicrobiologist::CheckPower);
  if (goodMicrobe->GetTransform().LocalScale().x < kGrowsUpTo) Grow(kGrowthStep);
}

void MicroscopeMicrobiologist::MicrobeAttak() {
  if (goodMicrobe->GetTransform().LocalScale().x > kShrinksDownTo) Grow(-kGrowthStep);
  goodMicrobe->Collision();
  tween::FillTo(powerIndicator, powerIndicator->FillAmount() - kPowerStep, kStepSeconds).Ease(Ease::InOutBack);
}

void MicroscopeMicrobiologist::Grow(float step) {
  Object& figure = goodMicrobe->GetTransform();
  tween::ScaleTo(figure, Vec3(Vec2(figure.LocalScale()) + step, 0), kStepSeconds);
}

void MicroscopeMicrobiologist::CheckPower() {
  // Several fills can end on a full bar; the flag lets just one start the change of mode.
  if (powerIsFull || powerIndicator->FillAmount() < 1) return;
  powerIsFull = true;
  cakes->Destroy();
  goodMicrobe->PumpUp();
  generation.Kill();
  NextMod();
}

void MicroscopeMicrobiologist::NextMod() { NextLevel::Show({this, &MicroscopeMicrobiologist::LeaveFirstMode}); }

void MicroscopeMicrobiologist::LeaveFirstMode() {
  const auto call_time = [this] {
    TimeIsOver()();
    goodMicrobe->SetIsEats(false);
  };
  // Counting starts before the transition, so the time must also cover that, the pause before the
  // release and the spawning, 9.5 s for 19 bacteria; one spawned after the event would not hear
  // it.
  autoFinish = tween::AfterGameTime(timeAutoFinish, {this, call_time});
  Qor::SceneLoader::SimulateTransition({this, &MicroscopeMicrobiologist::EnterSecondMode}, /*show_ads=*/false);
}

// The second mode

void MicroscopeMicrobiologist::EnterSecondMode() {
  OnCompleted()();
  microbes::FinishTutorial();
  // From here touches steer and no longer shoot, and first-mode microbes still on their way turn
  // back.
  secondModeActive = true;
  generation.Kill();
  laser->Deactivate();
  powerIndicator->GetObject().SetActive(false);

  const auto release_bacteria = [this] {
    GenerationSecondMode();
    AudioController::PlaySound("nb-34", Qor::StreamGroup::VOICE);
  };
  // One second is also what the gun takes to fly away.
  tween::AfterGameTime(1, {this, release_bacteria});
}

void MicroscopeMicrobiologist::ConsumeMicrobe(Ref<Object> microbe) {
  goodMicrobe->SetIsEats(false);
  food = microbe;
  goodMicrobe->StopMove();
  AudioController::PlaySound("chaw");
  Extensions::OnComplete(goodMicrobe->GetAnimationController().Play("Eating"),
                         {this, &MicroscopeMicrobiologist::CountEaten});
}

void MicroscopeMicrobiologist::CountEaten() {
  // Counts finished meals, not bites. With 15 drawn, fourteen return to idling and the fifteenth
  // starts the finale, so the target must equal the number spawned.
  if (++countMicrobesIsDed < countPhisicPicrobes) {
    goodMicrobe->SetIsEats(false);
    goodMicrobe->GetAnimationController().Queue("Idle", Rig::kLoop);
  } else {
    Start(Finale());
  }
}

Routine MicroscopeMicrobiologist::Finale() {
  // Neither a last tap nor the timer may take the good microbe out of the close-up.
  autoFinish.Kill();
  goodMicrobe->StopMove();
  // Makes GoodMicrobeController::MoveTo refuse touches; the tween below moves the object directly
  // and is not held back.
  goodMicrobe->SetIsEats(true);
  co_await tween::MoveTo(goodMicrobe, Vec3(0), 1);

  tween::ZoomTo(Camera::Main(), kCloseUpSize, kCloseUpSeconds);
  tween::MoveYTo(Camera::Main(), kCloseUpHeight, kCloseUpSeconds);
  Rig& rig = goodMicrobe->GetAnimationController();
  rig.Play("Transform", Rig::kOnce, kSuitTrack);
  rig.Queue("HappinessWithSuit", Rig::kOnce, kSuitTrack);
  rig.Queue("IdleWithSuit", Rig::kLoop);
  const float speech = AudioController::PlaySound({"nb-36", "nb-37"});
  co_await Seconds{speech + 0.5f};

  staging::GoOnTo(Qor::Scenes::Microscope_microbiologist_attack);
}

}  // namespace Deepmora
