/*
 * Moves the crane over the chosen organ and then hands over to its animation, which calls back
 * into `CaptureSelectOrgan` and `ResetOrgan`. `takeOrgan` tells the two rounds apart: the first
 * grips and mends the organ, the second releases it and resumes the game.
 */
#include "game/laboratory/laser/crane.h"

#include "engine/tween/placement.h"
#include "game/laboratory/laser/laser_attak.h"

namespace Deepmora {

using namespace engine;

namespace {

constexpr Vec2 kAboveTheOrgan{0.26f, 9.09f};
constexpr float kWorkingDepth = -9.71f;
constexpr float kApproachSeconds = 0.1f;
constexpr float kScaleInTongs = 0.5f;
constexpr int kFetch = 1;
constexpr int kWithdraw = 2;

}  // namespace

void Crane::Describe(Fields<Crane>& fields) {
  fields.Required("tongs", &Crane::tongs);
  fields.Operation("CaptureSelectOrgan", &Crane::CaptureSelectOrgan);
  fields.Operation("ResetOrgan", &Crane::ResetOrgan);
}

void Crane::OnFirstFrame() { zeroPosition = kAboveTheOrgan; }

void Crane::TakeOrgan(Vec2 posOrgan) {
  tween::MoveTo(this, {posOrgan + zeroPosition, 0}, kApproachSeconds).OnComplete(this, [this] {
    // The approach ends at depth 0, so the working depth is set only on arrival.
    GetObject().SetZ(kWorkingDepth);
    PlayAnimation(kFetch);
  });
}

void Crane::CaptureSelectOrgan() {
  takeOrgan = !takeOrgan;
  if (takeOrgan) {
    tmp = &LaserAttak::Instance->GetSelectOrgan()->GetObject();
    // The scale is saved before the organ changes parent, because the tongs overwrite it and the
    // release must restore it.
    oldScale = tmp->LocalScale();
    tmp->SetParent(tongs);
    tmp->SetLocalScale(kScaleInTongs);
  } else {
    tmp->SetParent(LaserAttak::Instance->GetParentOrgans());
    tmp->SetLocalScale(oldScale);
    PlayAnimation(kWithdraw);
  }
}

void Crane::ResetOrgan() {
  if (takeOrgan) {
    LaserAttak::Instance->GetSelectOrgan()->Reset();
  } else {
    LaserAttak::Instance->Resume();
  }
}

void Crane::PlayAnimation(int number) { (*_animator)->SetInt("return", number); }

}  // namespace Deepmora
