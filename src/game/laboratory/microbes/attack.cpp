/*
 * Runs a game in which the player moves a hero up and down to eat the microbes that match a photo.
 * Microbes swim along lanes and report themselves to `ConsumeMicrobe` once they are near the hero;
 * a wanted one fills the bar, another lowers it. Passing a mark on the bar changes the wanted
 * kind, and a full bar ends the game, scatters the remaining microbes and plays the graduation.
 * `generation` holds either the tutorial's retry timer or the steady spawner, never both.
 */
#include "game/laboratory/microbes/attack.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/foto_bad_microbe.h"
#include "game/laboratory/microbes/common.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace {

// Labels the clip of a wrong meal, so that `OnClipEnd` can tell it from the others.
constexpr char kDistasteful[] = "distasteful";

constexpr float kLaneEnd = -10;
constexpr float kBiteReach = 0.7f;
constexpr float kSpawnInterval = 1.5f;
constexpr int kKindDraws = 9;  // those beyond the kinds all give the wanted one

// Slightly over a tenth, so without mistakes three meals sum to 0.303 and six to 0.606, just past
// the marks, and ten to 1.01, past the full bar.
constexpr float kGain = 0.101f;
constexpr float kLoss = 0.05f;
constexpr float kFillSeconds = 0.1f;
constexpr float kSwallowSeconds = 0.2f;

/// A mistake leaves the bar a little above a mark that it has passed, so that it is not passed twice.
struct Mark {
  float at, floor;
};
constexpr std::array kMarks{Mark{0.3f, 0.301f}, Mark{0.6f, 0.601f}};

constexpr float kSteerSeconds = 0.1f;
constexpr float kHintIsFollowedAbove = 2;
constexpr float kHalfLane = 0.6f;

constexpr float kPhotoOffScreen = 12;
constexpr float kPhotoSeconds = 0.3f;

constexpr float kCloseUpSize = 3;
constexpr float kCloseUpX = -4;
constexpr int kStars = 3;

// One event for all microbes: each listens through `OnEnd()`, and the playground fires it once
// from `End`.
PerRun<Event<>> on_end;

Vec3 Flat(float scale) { return {scale, scale, 0}; }

// The closing cutscene follows from the opening one that the level was chosen by; any other level
// returns to the map.
Qor::Scenes EndOfStory() {
  using enum Qor::Scenes;
  switch (SelectedLevel::selectedLevel()) {
    case CutsceneMicroBiologistReefStart:
      return CutsceneMicroBiologistReefEnd;
    case CutsceneMicroBiologistStart:
      return CutsceneMicroBiologistEnd;
    default:
      return Map;
  }
}

}  // namespace

void MainMicrobe::Describe(Fields<MainMicrobe>& fields) {
  fields.Required("microbe", &MainMicrobe::microbe);
  fields.Required("centerHead", &MainMicrobe::centerHead);
}

void MainMicrobe::OnFirstFrame() {
  microbe->SetSkin("Big");
  microbe->Play("IdleWithSuit", Rig::kLoop);
  microbe->on_end += {this, &MainMicrobe::OnClipEnd};
}

void MainMicrobe::Eats(bool isBe) {
  const Ref<Take> eating = microbe->Play("EatingWithSuit");
  if (isBe) eating->label = kDistasteful;
  // The queued idle loop takes over when the meal ends, or the hero would stay in the last clip.
  microbe->Queue("IdleWithSuit", Rig::kLoop);
}

void MainMicrobe::OnClipEnd(const Take& take) {
  if (take.label == kDistasteful) AudioController::PlaySound("be");
}

void MainMicrobe::MoveTo(float yPosition) { tween::MoveYTo(this, yPosition, 0.5f); }

namespace Deepmora {

void MicrobeForMiniGame4::Describe(Fields<MicrobeForMiniGame4>& fields) {
  fields.Required("animationBody", &MicrobeForMiniGame4::animationBody);
  fields.Required("animationEye", &MicrobeForMiniGame4::animationEye);
}

void MicrobeForMiniGame4::OnEnable() { Listen(MicrobeAtakPlayground::OnEnd(), {this, &MicrobeForMiniGame4::OnEnd}); }

void MicrobeForMiniGame4::Activate(float speed, Ref<Object> mainMicrobe, int numberMicrobe) {
  number = numberMicrobe;
  mainMicrobeTR = mainMicrobe;
  start = true;
  // Here `speed` is the seconds to the end of the lane, where an uneaten microbe removes itself.
  moving = tween::MoveXTo(this, kLaneEnd, speed).Linear().OnComplete(&GetObject(), &Object::Destroy);
  DressMicrobe(*animationBody, *animationEye, number);
}

void MicrobeForMiniGame4::OnFrame() {
  if (!start || !mainMicrobeTR || glm::distance(mainMicrobeTR->XY(), GetObject().XY()) >= kBiteReach) return;
  MicrobeAtakPlayground::Instance->ConsumeMicrobe(&GetObject(), number, kGain);
  // The microbe stays within reach while it is swallowed, so without this it would be eaten again
  // in each frame.
  start = false;
}

void MicrobeForMiniGame4::OnEnd() {
  // The lane tween would otherwise pull against the flight, and destroy the microbe at its end.
  // The flight goes to a random point 10 to 20 units right and up.
  moving.Kill();
  tween::MoveTo(this, Vec3{chance::Range(10, 20), chance::Range(10, 20), 0}, 1).Linear();
}

void MicrobeAtakPlayground::Describe(Fields<MicrobeAtakPlayground>& fields) {
  fields.Required("lines", &MicrobeAtakPlayground::lines);
  fields.Required("pointFoto", &MicrobeAtakPlayground::pointFoto);
  fields.Required("pointInfoCarte", &MicrobeAtakPlayground::pointInfoCarte);
  fields.Required("prefabMicroe", &MicrobeAtakPlayground::prefabMicroe);
  fields.Required("speed", &MicrobeAtakPlayground::speed);
  fields.Required("mainMicrobe", &MicrobeAtakPlayground::mainMicrobe);
  fields.Required("microbeOfFoto", &MicrobeAtakPlayground::microbeOfFoto);
  fields.Required("eyeOfFoto", &MicrobeAtakPlayground::eyeOfFoto);
  fields.Required("indicator", &MicrobeAtakPlayground::indicator);
  fields.Add("curentLine", &MicrobeAtakPlayground::curentLine);
  fields.Add("yMinPlacePos", &MicrobeAtakPlayground::yMinPlacePos);
  fields.Add("yMaxPlacePos", &MicrobeAtakPlayground::yMaxPlacePos);
  fields.Operation("OnTouchStart", &MicrobeAtakPlayground::OnTouchStart);
}

Event<>& MicrobeAtakPlayground::OnEnd() { return *on_end; }

void MicrobeAtakPlayground::OnEnable() { Listen(gestures::OnTouchHeld(), {this, &MicrobeAtakPlayground::OnTouchDown}); }

void MicrobeAtakPlayground::OnFirstFrame() {
  AudioController::PlayMusic("Loop 16 song");
  indicator->SetFillAmount(0);
  control = true;
  Object& hero = mainMicrobe->GetObject();
  hero.SetPosition({hero.XY().x, lines.at(curentLine)->XY().y, 0});

  // The wanted kind is set only once the photo has slid out, after 0.2 seconds, which is still
  // before the first steady spawn at 1.5.
  ChangeMicrobe(1);
  microbes::HintsAreWanted() ? TutorialActivate() : StartPlay();
}

// Steering

void MicrobeAtakPlayground::OnTouchDown(Gesture& gesture) {
  // `End` clears `control`, so that a held finger can't disturb the hero's walk to the ceremony.
  if (!control) return;
  currentPosition = Clamp(gesture.WorldPoint().y, yMinPlacePos, yMaxPlacePos);
  tween::MoveYTo(mainMicrobe, currentPosition, kSteerSeconds).OnComplete(this, [this] {
    // Read on arrival, so this is the latest height of the finger. The hint swipes from -2 to 3,
    // and rising above 2 counts as having followed it.
    if (currentPosition > kHintIsFollowedAbove) microbes::ClearHints();
  });
}

void MicrobeAtakPlayground::OnTouchStart(Gesture& gesture) {
  if (finish || !microbes::TouchesAMicrobe(gesture)) return;
  const float height = gesture.WorldPoint().y;
  // The lowest index is the lane in which the tutorial puts the wanted microbe, so a tap within
  // 0.6 of it shows that the hint was understood.
  if (std::abs(height - lines.at(0)->XY().y) <= kHalfLane) microbes::ClearHints();
  mainMicrobe->MoveTo(height);
}

// Spawning

void MicrobeAtakPlayground::StartPlay() {
  // A tutorial timer or an older spawner would otherwise go on beside the new one.
  generation.Kill();
  Generic(Tween::kForever, true, 0);
}

// The lane is random in either case: `randomLines` decides whether the kind is drawn, and
// `numberLine` is the kind used when it is not.
void MicrobeAtakPlayground::Generic(int countLoops, bool randomLines, int numberLine) {
  const auto spawn = [=, this] {
    if (clock::Scale() == 0) return;
    const Ref<Object> lane = Extensions::GetRandomValue(lines);
    const int draw = chance::Range(1, kKindDraws + 1);
    // Draws run from 1 to 9. With k kinds, the wanted one has its own draw and the 9 - k spare
    // ones, so its chance is (10 - k) / 9 and each other kind's is 1 / 9.
    const int random_kind = draw > kMicrobeKinds ? selectNumMicrobe : draw;
    Spawn(*lane, randomLines ? random_kind : numberLine);
  };
  generation = tween::AfterGameTime(kSpawnInterval, {this, spawn}).Loops(countLoops);
}

void MicrobeAtakPlayground::Spawn(const Object& lane, int kind) {
  Instantiate(prefabMicroe, lane.Position())->Activate(speed, &mainMicrobe->GetObject(), kind);
}

void MicrobeAtakPlayground::TutorialActivate() {
  // Only a wanted meal raises the bar above 0, so this is the sign that the lesson has been
  // learnt.
  if (indicator->FillAmount() > 0) return StartPlay();
  // Kind 1 is the one wanted at the start, and kind 2 is the decoy. `at` throws unless there are
  // at least four lanes.
  Spawn(*lines.at(0), 1);
  Spawn(*lines.at(3), 2);

  TutorialController& hints = *TutorialController::Instance;
  hints.DestroyAllHelps();
  hints.Swipe({0, -2}, {0, 3}, /*useArrow=*/true);
  hints.HighlightTheObject(pointFoto->XY(), 0.9f, EnumeratorsType::PositionOnTheDcreen::Left, pointFoto);

  const auto try_again = [this] {
    microbes::ClearHints();
    TutorialActivate();
  };
  // A lane takes `speed` seconds to swim, so the next pair sets off as this one is done. Steady
  // spawning also waits for this timer, even if the meal came early.
  generation = tween::AfterGameTime(speed, {this, try_again});
}

// Eating

void MicrobeAtakPlayground::ConsumeMicrobe(Ref<Object> microba, int number, float value) {
  // Meals after the end neither count nor make a sound.
  if (finish) return;
  const bool wanted = number == selectNumMicrobe;
  mainMicrobe->Eats(!wanted);
  AudioController::PlaySound("chaw");
  wanted ? Reward(value) : Punish();

  tween::MoveTo(microba, Vec3(mainMicrobe->GetHeadCenter(), 0), kSwallowSeconds);
  // The tweens belong to the microbe, and the last step destroys it, as its own lane tween may be
  // far from its end.
  tween::ScaleTo(microba, microbes::kSwallowedScale, kSwallowSeconds).OnComplete(microba, &Object::Destroy);
}

void MicrobeAtakPlayground::Reward(float value) {
  const float from = indicator->FillAmount();
  const float to = from + value;
  tween::FillTo(indicator, to, kFillSeconds).OnComplete(this, [=, this] {
    // Tested against the step just made: from 0.202 to 0.303 passes 0.3, so the wanted kind
    // changes.
    if (std::ranges::any_of(kMarks, [=](Mark mark) { return ValueInTheInterval(from, to, mark.at); })) {
      AudioController::PlaySound("nb-70", Qor::StreamGroup::VOICE);
      ChangeMicrobe(0);
    }
    if (indicator->FillAmount() >= 1) End();
  });
}

void MicrobeAtakPlayground::Punish() {
  const float from = indicator->FillAmount();
  float to = from - kLoss;
  for (const Mark mark : kMarks) {
    // From 0.303 a mistake would give 0.253, back below 0.3, so the bar stops at 0.301. The next
    // gain then runs from 0.301 to 0.402 and does not pass the mark again.
    if (ValueInTheInterval(to, from, mark.at)) to = mark.floor;
  }
  tween::FillTo(indicator, to, kFillSeconds);
}

// The photo

void MicrobeAtakPlayground::ChangeMicrobe(int number) {
  tween::MoveXTo(pointFoto, kPhotoOffScreen, 0.2f).OnComplete(this, [this, number] {
    // A number above 0 picks that kind, and 0 moves on to the next, with the last kind wrapping
    // round to 1. The change is made off screen, and until then the old kind is still the wanted
    // one.
    selectNumMicrobe = number > 0 ? number : selectNumMicrobe % kMicrobeKinds + 1;
    DressMicrobe(*microbeOfFoto, *eyeOfFoto, selectNumMicrobe);
    PresentPhoto();
  });
}

/// It drops into the middle, wobbles there, and goes to its corner.
void MicrobeAtakPlayground::PresentPhoto() {
  pointFoto->SetPosition({0, kPhotoOffScreen, 0});
  pointFoto->SetLocalScale(Flat(30));
  tween::ScaleTo(pointFoto, Flat(70), kPhotoSeconds).Linear();
  tween::MoveTo(pointFoto, Vec3(0), kPhotoSeconds).Linear().OnComplete(this, [this] {
    constexpr float kSecondsOnShow = 0.5f;
    tween::PunchScale(pointFoto, Vec3(80), kPhotoSeconds, /*vibrato=*/3);
    // The half second on show outlasts the 0.3 seconds of the wobble, so the two scale tweens
    // don't overlap.
    tween::ScaleTo(pointFoto, Flat(60), kPhotoSeconds).Delay(kSecondsOnShow);
    tween::MoveTo(pointFoto, pointInfoCarte->Position(), kPhotoSeconds).Delay(kSecondsOnShow);
  });
}

// The end

void MicrobeAtakPlayground::End() {
  // Several meals may finish filling the bar at nearly the same time, and only the first may start
  // the ending.
  if (std::exchange(finish, true)) return;
  microbes::FinishTutorial();
  generation.Kill();
  control = false;
  // Fired after the spawner is killed, so that no microbe appears too late to hear it.
  OnEnd()();
  Start(Graduate());
}

Routine MicrobeAtakPlayground::Graduate() {
  co_await Seconds{1};
  co_await tween::MoveYTo(mainMicrobe, 0, 0.5f);

  // The zoom and the pan are not awaited, so the camera closes in while the ceremony plays.
  tween::ZoomTo(Camera::Main(), kCloseUpSize, 1);
  tween::MoveXTo(Camera::Main(), kCloseUpX, 1.3f);
  Rig& rig = mainMicrobe->GEtAnimations();
  const float ceremony = rig.Play("Graduate")->Length();
  co_await Seconds{ceremony};

  rig.Play("IdleGraduate", Rig::kOnce, /*track=*/1);
  const float praise = AudioController::PlaySound("nb-38", Qor::StreamGroup::VOICE);
  // The panel opens only when the voice has finished.
  co_await Seconds{praise};
  WonPanel::Open(kStars, EndOfStory());
}

}  // namespace Deepmora
