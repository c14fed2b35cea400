/*
 * Runs a round in which microbes swim at one randomly chosen organ while a countdown goes on. Each
 * bite lowers the health ring; when it is empty, spawning and countdown stop and the crane is
 * sent, whose last step calls `Resume` to start both again. The countdown reaching its end wins
 * the round. Microbes read `replacementOn` and `win` in each frame, so setting those flags is what
 * turns them back or bursts them.
 */
#include "game/laboratory/laser/laser_attak.h"

#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "engine/tween/looks.h"
#include "game/kit/extensions.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/laser/microbe_from_big_microscope.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using namespace Qor;

namespace {

constexpr int kCountdownSeconds = 45;
constexpr int kStars = 3;
constexpr float kHardSwimSeconds = 8;
constexpr float kHardInterval = 1;
constexpr float kBite = 0.1f;
constexpr float kBiteSeconds = 0.1f;
constexpr float kHealSeconds = 0.5f;

}  // namespace

void LaserAttak::Describe(Fields<LaserAttak>& fields) {
  fields.Required("laser", &LaserAttak::laser);
  fields.Required("setGenerationPoints", &LaserAttak::setGenerationPoints);
  fields.Required("organs", &LaserAttak::organs);
  fields.Required("parentObjectOrgans", &LaserAttak::parentObjectOrgans);
  fields.Required("prefabOrgan", &LaserAttak::prefabOrgan);
  fields.Required("ringIndicator", &LaserAttak::ringIndicator);
  fields.Required("timer", &LaserAttak::timer);
  fields.Required("crane", &LaserAttak::crane);
}

void LaserAttak::OnEnable() { Listen(gestures::OnTouchStart(), {this, &LaserAttak::OnTouchStart}); }

void LaserAttak::OnFirstFrame() {
  gameMode = GameMode::Chosen();
  if (gameMode == EnumeratorsType::GameMode::hard) {
    // Speed is a duration, so 8 seconds instead of 10 is faster, and an interval of 1 instead of 2
    // doubles the microbes. Both must be set before `Init` starts the spawning.
    speed = kHardSwimSeconds;
    intervalGen = kHardInterval;
  }
  AudioController::PlaySound("nb-26", StreamGroup::VOICE);
  AudioController::PlayMusic("Loop 28 song");
  Init();
}

void LaserAttak::Init() {
  replacementOn = win = false;
  ringIndicator->SetFillAmount(1);
  timer->StartTimer(kCountdownSeconds);
  timer->OnComplete += {this, &LaserAttak::Win};
  // The organ comes before the ring and the spawning, as both use its pivot.
  selectOrgan = Extensions::GetRandomValue(organs);
  ringIndicator->GetObject().SetPosition({selectOrgan->GetPivot(), 0});
  selectOrgan->Activate();
  Generation();
}

void LaserAttak::Generation() {
  // Only the newest tween is held, so the old one must be killed before this is called again;
  // `CheckHealth` does that ahead of `Resume`.
  generation = tween::AfterGameTime(intervalGen, {this, &LaserAttak::SpawnMicrobe}).Loops(Tween::kForever);
}

void LaserAttak::SpawnMicrobe() {
  // Nothing is spawned while game time stands still.
  if (clock::Scale() == 0) return;
  const Vec3 point = Extensions::GetRandomValue(setGenerationPoints)->Position();
  const Ref<MicrobeFromBigMicroscope> microbe = Instantiate(prefabOrgan, point)->Get<MicrobeFromBigMicroscope>();
  // The spawn point is also handed over as the place to retreat to.
  microbe->Activate(selectOrgan->GetPivot(), speed, Vec2(point));
}

void LaserAttak::MicrobeAttak() {
  if (win) return;
  // Health is judged when the tween completes, since this easing overshoots on its way. Each bite
  // takes 0.1 from the ring's present fill, so a full ring lasts about ten separate bites.
  tween::FillTo(ringIndicator, ringIndicator->FillAmount() - kBite, kBiteSeconds)
      .Ease(Ease::InOutBack)
      .OnComplete(this, &LaserAttak::CheckHealth);
  selectOrgan->ShowDamage();
}

void LaserAttak::CheckHealth() {
  // A bite may still be landing when the game is won, or when another has already emptied the ring.
  if (ringIndicator->FillAmount() > 0 || win || replacementOn) return;
  generation.Kill();
  RestartGame();
}

void LaserAttak::RestartGame() {
  AudioController::PlaySound("nb-27", StreamGroup::VOICE);
  timer->StopTimer();
  crane->TakeOrgan(selectOrgan->GetPivot());
  // This turns the swimming microbes back, and keeps a late bite from sending for the crane twice.
  replacementOn = true;
}

void LaserAttak::Resume() {
  replacementOn = false;
  tween::FillTo(ringIndicator, 1, kHealSeconds);
  Generation();
  timer->Restart();
}

void LaserAttak::Win() {
  TutorialController::Instance->CurrentSceneTutorialEnd();
  tween::FillTo(ringIndicator, 1, kHealSeconds);
  generation.Kill();
  win = true;
  selectOrgan->Reset();
  const float praise = AudioController::PlaySound("nb-28", StreamGroup::VOICE);
  // The panel waits for the length of the praise, so the voice is heard out first.
  tween::AfterGameTime(praise, {this, [] { WonPanel::Open(kStars, Scenes::CutsceneKillThemAllEnd); }});
}

}  // namespace Deepmora
