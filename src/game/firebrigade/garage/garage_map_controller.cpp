/*
 * Prepares the map, zooms it between the wall and the full view, and turns a chosen fire into a
 * departure. `Init` numbers the points at random and shows the first few; `OpenMap` zooms in, and
 * only on arrival do the points take touches. `ActivateFirePoint` sends the pointer to the choice,
 * and its arrival calls `Garage::GoToDressUP`, which in turn calls `CloseMap` here. The zoom and
 * help tweens are kept as members so that a later step can cancel an earlier one.
 */
#include "game/firebrigade/garage/garage_map_controller.h"

#include "engine/core/chance.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/firebrigade/garage/garage.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr Vec3 kPointerRest{-6.9f, -3.8f, 0};  // on the map
constexpr Vec3 kPointerOffScreen{-13, -10, 0};
constexpr Vec3 kFingerOffset{1, -1, 0};

constexpr float kZoomSeconds = 1;
constexpr float kPointerSeconds = 1;
constexpr float kHelpDelay = 2;

}  // namespace

void GarageMapController::Describe(Fields<GarageMapController>& fields) {
  fields.Required("mapObject", &GarageMapController::mapObject);
  fields.Required("pointer", &GarageMapController::pointer);
  fields.Required("firePoints", &GarageMapController::firePoints);
  fields.Required("colliderMap", &GarageMapController::colliderMap);
  fields.Required("mapFonAlarm", &GarageMapController::mapFonAlarm);
  fields.Required("focus", &GarageMapController::focus);
  fields.Required("helpFinger", &GarageMapController::helpFinger);
  fields.Add("map_start_position", &GarageMapController::map_start_position);
  fields.Add("map_start_scale", &GarageMapController::map_start_scale);
  fields.Add("map_end_position", &GarageMapController::map_end_position);
  fields.Add("map_end_scale", &GarageMapController::map_end_scale);
}

void GarageMapController::Init() {
  // Shuffling comes first because `CreatePoint` chooses by the numbers it hands out.
  ShufflePoint();
  CreatePoint();
  FirePointColliders(false);
  HangOnWall();
  pointer->SetLocalPosition(kPointerRest);
  mapFonAlarm->SetActive(false);
}

void GarageMapController::Release() {
  DeactivateHelpFinger();
  for (const Ref<FirePoint>& point : firePoints) point->GetObject().SetActive(false);
  HangOnWall();
  pointer->SetPosition(kPointerOffScreen);
  twnScl.Kill();
  twnPos.Kill();
}

void GarageMapController::ShufflePoint() {
  Qor::Utils::ShuffleEachWithAny(firePoints);
  // Keeps each number equal to the index after the shuffle, so that `ActivateFirePoint` can look a
  // point up by it.
  for (int i = 0; i < std::ssize(firePoints); ++i) firePoints[i]->SetNumber(i);
}

void GarageMapController::CreatePoint() {
  // The upper bound is left out, so this gives 1 or 2. With 2, points 0 and 1 are shown; with 1,
  // only point 0. Points are only switched on here, and `Release` switches them off again.
  const int fires = chance::Range(1, 3);
  for (const Ref<FirePoint>& point : firePoints) {
    if (point->Number() < fires) point->GetObject().SetActive(true);
  }
}

void GarageMapController::HangOnWall() {
  pointer->SetActive(false);
  mapObject->SetLocalPosition(map_start_position);
  mapObject->SetLocalScale(map_start_scale);
  colliderMap->SetEnabled(true);
}

void GarageMapController::OpenMap() {
  // Counted from the start of the zoom: the map arrives after 1 second, and the finger appears 1
  // second later unless a choice or a closing cancels it.
  helpTween = tween::AfterRealTime(kHelpDelay, {this, &GarageMapController::ShowHelpFinger});
  colliderMap->SetEnabled(false);
  Zoom(map_end_position, map_end_scale, {this, &GarageMapController::OnOpened});
}

void GarageMapController::OnOpened() {
  pointer->SetActive(true);
  Qor::AudioController::PlaySound(focus);
  FirePointColliders(true);
  // From out of view, so that the pointer is seen to fly in when a fire is chosen.
  pointer->SetPosition(kPointerOffScreen);
}

void GarageMapController::ActivateFirePoint(int num) {
  DeactivateHelpFinger();
  // Keeps a second fire from being chosen during the second the pointer travels.
  FirePointColliders(false);
  Qor::AudioController::PlaySound(focus);
  tween::MoveTo(pointer, firePoints.at(num)->GetObject().Position(), kPointerSeconds)
      .OnComplete(Garage::Instance.Get(), &Garage::GoToDressUP);
}

void GarageMapController::CloseMap(bool isEnd) {
  DeactivateHelpFinger();
  pointer->SetActive(false);
  const auto on_closed = [this, isEnd] {
    if (!isEnd) colliderMap->SetEnabled(true);
    pointer->SetLocalPosition(kPointerRest);
  };
  Zoom(map_start_position, map_start_scale, {this, on_closed});
}

void GarageMapController::Zoom(Vec3 position, Vec3 scale, Callback<> on_arrival) {
  // A closing may begin while the map is still opening. Ending both tweens first keeps `OnOpened`
  // from showing the pointer and enabling the points on a map that is going away.
  twnScl.Kill();
  twnPos.Kill();
  twnScl = tween::ScaleTo(mapObject, scale, kZoomSeconds);
  // Both tweens take the same time, so only this one carries the callback and it runs once.
  twnPos = tween::MoveTo(mapObject, position, kZoomSeconds).OnComplete(std::move(on_arrival));
}

void GarageMapController::ShowHelpFinger() {
  // Point 0 is lit whether there are one or two fires, so the finger never points at an empty
  // place.
  helpFinger->SetPosition(firePoints.at(0)->GetObject().Position() + kFingerOffset);
  helpFinger->SetActive(true);
}

void GarageMapController::DeactivateHelpFinger() {
  helpTween.Kill();
  helpFinger->SetActive(false);
}

void GarageMapController::FirePointColliders(bool on) {
  for (const Ref<FirePoint>& point : firePoints) point->Collider(on);
}
