/*
 * Carries out a rescue as a chain of tweens, each started when the one before completes: the
 * ladder runs out, the animal climbs down and hops off, and EndRescue frees the truck and reports
 * to FireLocation. LadderActivate works out the tip height and the number of segments, which the
 * later steps read from the fields. Only one rescue may therefore run at a time, which
 * FireLocation ensures with its occupied flag.
 */
#include "game/firebrigade/fire/fire_car.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/tween/placement.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/kit/get_screen.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kSegmentLength = 1.8f;
constexpr float kSegmentTravel = 1.2f;
constexpr float kDrawnIn = -0.6f;
constexpr float kLowestWindow = 0.8f;  // above the ladder's foot
constexpr float kTipBelowWindow = 0.4f;

constexpr float kInFrontOfLadder = 5;
constexpr float kLastRung = 0.2f;  // above the ladder's foot
constexpr float kPavementY = -3.2f;
constexpr float kHalfAnAnimal = 0.7f;  // with its arms up
constexpr float kParkedX = -2.5f;
constexpr float kRearBehind = 3.45f;        // from the truck's origin
constexpr float kLadderBehindTruck = 2.9f;  // from the truck's origin
constexpr float kBumperAhead = 3.6f;        // from the ladder's foot
constexpr float kDriveUnderSeconds = 0.5f;

}  // namespace

void FireCar::Describe(Fields<FireCar>& fields) {
  fields.Required("_animator", &FireCar::_animator);
  fields.Add("animetionEnd", &FireCar::animetionEnd);
  fields.Required("ladders", &FireCar::ladders);
  fields.Required("ladderPos_y", &FireCar::ladderPos_y);
  fields.Required("ladder", &FireCar::ladder);
}

void FireCar::Init() {
  GetObject().SetLocalScale(1);
  for (const Ref<Object>& segment : ladders) segment->SetLocalPosition({});
  _animator->SetEnabled(true);
  animetionEnd = false;
  pos = 0;
  countSegmentActive = 1;
}

void FireCar::Process() {
  if (animetionEnd) _animator->SetEnabled(false);
}

// The ladder stands behind the truck's origin. With the right edge at 5, an x of 1 gives 4.6 for
// the bumper, so the truck faces right and stops at 3.9; an x of 3 gives 6.6, so it turns round
// and stops at 0.1.
void FireCar::DriveUnder(float x) {
  const float facing = x + kBumperAhead <= GetScreen::right() ? 1.f : -1.f;
  tween::MoveTo(this, {x + facing * kLadderBehindTruck, GetObject().Position().y, 0}, kDriveUnderSeconds);
  tween::ScaleTo(this, Vec3{facing, 1, 1}, kDriveUnderSeconds);
}

void FireCar::LadderActivate(Ref<Window> window) {
  const float height = window->GetObject().Position().y;
  const float climb = height - kLowestWindow - ladderPos_y->Position().y;
  // With the foot at -2 and the window at 3 the climb is 4.2, which makes 3 whole travels and a
  // count of 2. A climb below 2.4 gives 0 or less, and the first segment draws in instead.
  countSegmentActive = static_cast<int>(std::floor(climb / kSegmentTravel)) - 1;
  pos = height - kTipBelowWindow;
  ladderSound = Qor::AudioController::PlaySound(ladder->GetClip());

  const auto arrive = [this, window] {
    DescentDown(window);
    ladderSound.Stop();
  };
  if (countSegmentActive <= 0) {
    Slide(0, kDrawnIn).OnComplete(this, arrive);
  } else if (countSegmentActive == 1) {
    Slide(1, kSegmentTravel).OnComplete(this, arrive);
  } else {
    // Segment 2 rides on segment 1 and so starts only when that one is done. Counts above 2 also
    // end here, since there are no more segments to run out.
    Slide(1, kSegmentTravel).OnComplete(this, [this, arrive] { Slide(2, kSegmentTravel).OnComplete(this, arrive); });
  }
}

Tween FireCar::Slide(int segment, float reach) {
  // The tween lasts its full second even if the tip reaches the height early; the segment then
  // just stops moving. A segment whose tip is already there stays put, and completion still
  // follows.
  const auto step = [this, segment, reach](float x) {
    Object& part = *ladders.at(segment);
    const float tip = part.Position().y + kSegmentLength;
    if (reach > 0 ? tip < pos : tip > pos) part.SetLocalPosition({x, 0, 0});
  };
  tween.Kill();
  return tween = tween::Value(0, reach, 1, {this, step});
}

void FireCar::DescentDown(Ref<Window> window) {
  Object& animal = window->PersonageTransform();
  window->PersonageAnimation().Play("Les", Rig::kLoop);
  animal.SetLocalZ(animal.LocalPosition().z - kInFrontOfLadder);
  // The time grows with the height: 2 seconds for a count of 0, 4 for a count of 2.
  tween::MoveYTo(animal, ladderPos_y->Position().y + kLastRung, static_cast<float>(countSegmentActive + 2))
      .OnComplete(this, [this, window] { HopOff(window); });
}

void FireCar::HopOff(Ref<Window> window) {
  window->PersonageAnimation().Play("Happy", Rig::kLoop);
  const float x = ladderPos_y->Position().x - Facing() * chance::Range(0.5f, 1.5f);  // behind the truck
  // Keeps the whole animal on the screen. With the left edge at -5, a landing at -5.2 becomes
  // -4.3.
  const Vec3 safety{std::clamp(x, GetScreen::left() + kHalfAnAnimal, GetScreen::right() - kHalfAnAnimal), kPavementY,
                    0};
  tween::MoveTo(window->PersonageTransform(), safety, 1.3f).Ease(Ease::InOutExpo).OnComplete(this, [this, window] {
    EndRescue(window);
  });
}

void FireCar::EndRescue(Ref<Window> window) {
  (*FireLocation::Instance)->SetCarIsOccupied(false);
  // The skin has to be noted before AddAchievement, which may be the call that wins the round and
  // leads to the table showing the rescued. It also comes last because it may send the truck
  // aside.
  ResetLadder();
  (*FireLocation::Instance)->NoteRescued(window->PersonageAnimation().Skin());
  (*FireLocation::Instance)->AddAchievement(true, false);
}

void FireCar::ResetLadder() {
  const int last = Clamp(countSegmentActive, 0, 2);
  // Draws in just what was moved: segments 1 and 2 for a count of 2 or more, segment 1 for 1, and
  // segment 0 for 0 or less.
  for (int segment = std::min(last, 1); segment <= last; ++segment) tween::LocalMoveXTo(ladders.at(segment), 0, 0.5f);
}

void FireCar::EndAnimationCar() {
  tween::TurnTo(ladderPos_y, Vec3{}, 2).OnComplete(this, [this] {
    // With the left edge at -5 the truck parks at -1.55 instead of -2.5, because its rear reaches
    // 3.45 behind the origin.
    tween::MoveXTo(this, std::max(kParkedX, GetScreen::left() + kRearBehind), 3);  // all of it in sight
    tween::ScaleTo(this, 1, kDriveUnderSeconds);
  });
}
