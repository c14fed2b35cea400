/*
 * Runs one drive. The truck keeps its x while Looper moves the road segments left, recycles the
 * one that has left the view and strews new objects on it. What the truck meets comes in through
 * ReactionToObstacles, which changes speed, water and animation. A breakdown goes from
 * PumpActivate through StopAtPump to PumpDeactive, and the flags crash, control and nextCrash mark
 * its stages and hold back other code meanwhile. Init must run before Process, since it resets
 * these flags and places the segments.
 */
#include "game/firebrigade/road/road_location.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/firebrigade/above_the_view.h"
#include "game/firebrigade/game_manager.h"
#include "game/firebrigade/visit_count.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;
using Qor::StreamGroup;

namespace {

// The values index FX, and those of Sound index clips, so each order must match the list that
// fills the field.
enum Effect { kBarrierEffect, kPuddleEffect, kBucketEffect };
enum Sound { kBarrierSound, kHoleSound, kBucketSound, kPuddleSound, kBoostSound };

constexpr Vec3 kTruckStart{-1.67f, -0.8f, 0};
constexpr int kFirstLane = 1;
constexpr float kRoadsideY = 0.82f;
constexpr float kExitX = 15;
constexpr float kHiddenTableY = 7;
constexpr float kTimerShift = 3.5f;

constexpr float kViewSize = 4;
constexpr float kCloseUpSize = 1.3f;

constexpr float kSegmentOverlap = 1;
constexpr float kObjectPlaces[] = {-6, -3, 0, 3};
constexpr float kSpeedAfterBarrier = 1.5f;
// Higher than the orders 3 to 6 that OrderOfLane gives four lanes, so a taken bucket is drawn over
// what lies in them.
constexpr int kTakenBucketOrder = 25;
constexpr float kEngineVolume = 0.8f;

// A breakdown is a roll of a die with `kSafeSides` harmless sides, which gains others with each breakdown.
constexpr int kSafeSides = 4;
constexpr int kFirstSides = 5;
constexpr int kSidesGained = 3;
constexpr float kSafeWater = 0.75f;

// Seconds
constexpr float kEmptyRoadTime = 5;
constexpr float kEncouragementGap = 15;
constexpr float kJoltTime = 0.5f;
constexpr float kBreakdownGap = 10;

}  // namespace

void RoadLocation::Describe(Fields<RoadLocation>& fields) {
  fields.Inherit<BaseController>();
  fields.Required("statRoadSpeed", &RoadLocation::statRoadSpeed);
  fields.Required("maxRoadSpeed", &RoadLocation::maxRoadSpeed);
  fields.Add("randomKoef", &RoadLocation::randomKoef);
  fields.Add("requiredWaterAmountModifier", &RoadLocation::requiredWaterAmountModifier);
  fields.Required("linesRoadObstacles_y", &RoadLocation::linesRoadObstacles_y);
  fields.Required("linesRoadCar_y", &RoadLocation::linesRoadCar_y);
  fields.Required("roadSegments", &RoadLocation::roadSegments);
  fields.Required("obstaclePrefabs", &RoadLocation::obstaclePrefabs);
  fields.Required("facilitationObjectPrefabs", &RoadLocation::facilitationObjectPrefabs);
  fields.Required("FX", &RoadLocation::FX);
  fields.Required("car", &RoadLocation::car);
  fields.Required("carTransform", &RoadLocation::carTransform);
  fields.Required("_animator_car", &RoadLocation::_animator_car);
  fields.Add("_camera", &RoadLocation::_camera);
  fields.Required("uiParent", &RoadLocation::uiParent);
  fields.Required("tableTimeIsOver", &RoadLocation::tableTimeIsOver);
  fields.Required("btnNextLocation", &RoadLocation::btnNextLocation);
  fields.Required("timerObTr", &RoadLocation::timerObTr);
  fields.Required("pump", &RoadLocation::pump);
  fields.Required("tablePause", &RoadLocation::tablePause);
  fields.Required("IndWater", &RoadLocation::IndWater);
  fields.Required("music", &RoadLocation::music);
  fields.Required("engine", &RoadLocation::engine);
  fields.Required("fanfar", &RoadLocation::fanfar);
  fields.Required("fanfar_not", &RoadLocation::fanfar_not);
  fields.Required("crash_SFX", &RoadLocation::crash_SFX);
  fields.Required("crash2_SFX", &RoadLocation::crash2_SFX);
  fields.Required("clips", &RoadLocation::clips);
  fields.Operation("PumpActivate", &RoadLocation::PumpActivate);
}

void RoadLocation::OnWake() {
  Instance.Claim(this);
  const Ref<Camera> main = Camera::Main();
  if (!_camera) _camera = main;
  // Measured once, so the close-up of a breakdown does not shift the edge at which segments are
  // recycled.
  cam_left_border = main->GetObject().Position().x - main->HalfExtent().x;
  // The first segment stands for all, so they must share its width; an empty list makes at()
  // throw.
  half_width = roadSegments.at(0)->Get<Sprite>()->Bounds().Size().x / 2;
}

// The layout

void RoadLocation::Init() {
  CountVisit();
  finish = false;
  control = true;
  randomK = kFirstSides;
  nextCrash = true;
  crash = false;
  HidePump();
  _camera->size = kViewSize;

  AudioController::PlayMusic(music->GetClip());
  AudioController::PlaySound(engine->GetClip(), StreamGroup::FX, kEngineVolume, true);
  uiParent->SetActive(true);

  // Has to come before the delayed calls started below, or it would clear those as well.
  tween::KillAll();  // also all that an abandoned fire has left running, like its countdown

  speed = statRoadSpeed;
  IndWater->Init();
  pause = false;
  btnNextLocation->SetActive(false);
  tablePause->Init();
  tableTimeIsOver->SetY(AboveTheView(kHiddenTableY));
  createObstacles = false;
  // Until this fires, GeneratorRoads returns at once and recycled segments stay empty.
  tween::AfterRealTime(kEmptyRoadTime, {this, [this] { createObstacles = true; }});
  ResetTruck();
  StartProcess();
  LayOutSegments();
}

// The drive works with the count as it was before the addition. With 1 stored, visitCount is 1 and
// 2 is saved, which is what visit_count::Rescues reads afterwards.
void RoadLocation::CountVisit() {
  visitCount = visit_count::Stored();
  Prefs::SetInt(visit_count::kKey, engine::AddClamped(visitCount, 1));
  Prefs::Save();
}

void RoadLocation::ResetTruck() {
  _animator_car->Init();
  PlayAnimation(CarAnimationsController::kDriving, 2);
  numSelectLine = kFirstLane;
  car->Line(numSelectLine);
  carTransform->SetPosition(kTruckStart);
}

void RoadLocation::StartProcess() {
  timerMotivation = clock::Time();
  timerObTr->SetLocalX(timerObTr->LocalPosition().x - kTimerShift);
}

void RoadLocation::LayOutSegments() {
  for (int i = 0; i < SegmentCount(); ++i) {
    roadSegments[i]->Init();
    // Positions are centres. With a left border of -5 and a half width of 10, the segments stand
    // at 5, 25 and so on, edge to edge from the border.
    roadSegments[i]->GetObject().SetX(cam_left_border + half_width + 2 * half_width * static_cast<float>(i));
  }
  numSelectionSegment = 0;
}

void RoadLocation::Process() {
  if (!pause) {
    car->Process();
    Looper();
    if (input::WentDown(Key::Down)) ChekLineRoadCar(1);
    if (input::WentDown(Key::Up)) ChekLineRoadCar(-1);
  }
  // Stands outside the pause check, so the wait depends on game time and finish alone.
  if (!finish && clock::Time() - timerMotivation > kEncouragementGap) Encourage();
}

void RoadLocation::Encourage() {
  timerMotivation = clock::Time();
  // The upper bound is exclusive, so this plays pp-20 or pp-21.
  AudioController::PlaySound(fmt::format("pp-2{}", chance::Range(0, 2)), StreamGroup::VOICE);
}

void RoadLocation::Release() {
  _camera->size = kViewSize;
  for (const Ref<RoadSegment>& segment : roadSegments) segment->Release();
  tablePause->Init();
  tableTimeIsOver->SetY(AboveTheView(kHiddenTableY));
  carTransform->SetX(kTruckStart.x);
}

void RoadLocation::OnEsc() {
  // A breakdown owns the screen until PumpDeactive has zoomed out again; Esc does nothing before
  // that.
  if (crash) return;
  if (tablePause->IsActive()) {
    tablePause->Off();
  } else if (!finish) {
    tablePause->On();
  }
}

void RoadLocation::Pause() {
  pause = true;
  tablePause->On();
}

void RoadLocation::Resume() {
  pause = false;
  tablePause->Off();
}

// Driving

void RoadLocation::ChekLineRoadCar(int numLine) {
  if (crash || !control) return;
  const int lane = numSelectLine + (numLine > 0 ? 1 : -1);
  // A step past the outer lanes is refused: from lane 3 of four, 4 is out of range and the truck
  // stays in 3.
  if (lane >= 0 && lane < std::ssize(linesRoadCar_y)) {
    numSelectLine = lane;
    tween::MoveYTo(carTransform, linesRoadCar_y[lane], 0.2f).Ease(Ease::OutBack);
  }
  car->Line(numSelectLine);
}

void RoadLocation::Looper() {
  for (const Ref<RoadSegment>& segment : roadSegments) segment->GetObject().MoveBy({-speed * clock::Delta(), 0, 0});

  RoadSegment& leftmost = *roadSegments[numSelectionSegment];
  // The centre must be half a width beyond the border, which means that the right edge has just
  // left the view.
  if (leftmost.GetObject().Position().x >= cam_left_border - half_width) return;
  leftmost.Release();
  // Jumps over the whole row, less an overlap that hides the seam. With two segments of width 20
  // the jump is 39: the first goes from -15 to 24 while the other stands at 5, so they share one
  // unit.
  leftmost.GetObject().MoveBy({2 * half_width * static_cast<float>(SegmentCount()) - kSegmentOverlap, 0, 0});
  GeneratorRoads(numSelectionSegment);
  // The next segment is now the leftmost, which keeps the index right without any search.
  numSelectionSegment = GetNextSegment(numSelectionSegment);
}

void RoadLocation::GeneratorRoads(int segment) {
  if (!createObstacles) return;
  // Each place, an x local to the segment, gets exactly one object in a random lane, so the other
  // lanes stay free there.
  for (const float x : kObjectPlaces) {
    const int lane = chance::Range(0, static_cast<int>(linesRoadObstacles_y.size()));
    // With a randomKoef of 0.3, about three objects in ten are helpful.
    const auto& choice = chance::Value() < randomKoef ? facilitationObjectPrefabs : obstaclePrefabs;
    const Ref<Object> copy = Instantiate(Qor::Utils::GetRandomElement(choice));
    roadSegments[segment]->AddObstacles(copy, x, linesRoadObstacles_y[lane], lane);
  }
}

Tween RoadLocation::ChangeSpeed(float from, float to, float seconds) {
  return tween::Value(from, to, seconds, {this, &RoadLocation::UpdateSpeed});
}

void RoadLocation::UpdateSpeed(float v) {
  // Speed tweens may still be running when a breakdown starts; dropping their values keeps them
  // from driving the road. UpdateSpeed_CR goes round this check on purpose.
  if (!crash) speed = v;
}

// Running into things

void RoadLocation::ReactionToObstacles(Obstacle::roadFacilities type, Object& obstacle) {
  using enum Obstacle::roadFacilities;
  // During a breakdown holes and buckets are ignored, while a barrier still breaks and a puddle
  // still splashes without touching the truck's speed or animation.
  switch (type) {
    case barriers:
      HitBarrier(obstacle);
      break;
    case hole:
      if (crash) break;
      PlayAnimation(CarAnimationsController::kHole, kJoltTime);
      PlayClip(kHoleSound);
      break;
    case pitpuddle:
      ShowEffect(kPuddleEffect, obstacle);
      PlayClip(kPuddleSound);
      if (!crash) PlayAnimation(CarAnimationsController::kPuddle, kJoltTime);
      break;
    case bucket:
      if (!crash) TakeBucket(obstacle);
      break;
    case accelerator:
      Accelerate();
      break;
  }
}

void RoadLocation::HitBarrier(Object& barrier) {
  ShowEffect(kBarrierEffect, barrier);
  PlayClip(kBarrierSound);
  barrier.Destroy();
  if (crash) return;
  speed = kSpeedAfterBarrier;
  PlayAnimation(CarAnimationsController::kBarrier, kJoltTime);
  tweenSpeed = ChangeSpeed(speed, statRoadSpeed, 5);
}

void RoadLocation::TakeBucket(Object& bucket) {
  bucket.Get<Obstacle>()->numSort(kTakenBucketOrder);
  bucket.Destroy();
  if (finish) return;
  ShowEffect(kBucketEffect, bucket);
  // Each bucket gives a smaller share on later drives. With a modifier of 1, a visitCount of 1
  // gives 1/2 and a visitCount of 3 gives 1/4.
  IndWater->AddWater(1 / (static_cast<float>(visitCount) + 1) / requiredWaterAmountModifier);
  PlayClip(kBucketSound);
}

void RoadLocation::Accelerate() {
  PlayAnimation(CarAnimationsController::kBoost, kJoltTime);
  PlayClip(kBoostSound);
  if (crash) return;
  // Half a second up to the top speed, then a tenth of a second there and ten seconds back down.
  // The check on completion keeps a breakdown from being followed by the slow return.
  tweenSpeed = ChangeSpeed(speed, maxRoadSpeed, 0.5f).OnComplete(this, [this] {
    if (!crash) tweenSpeed = ChangeSpeed(speed, statRoadSpeed, 10).Delay(0.1f);
  });
}

void RoadLocation::ShowEffect(int effect, const Object& place) {
  // The effect becomes a child of the leftmost segment, so it scrolls away with the road instead
  // of staying with the truck.
  Instantiate(FX.at(effect), place.Position(), &roadSegments[numSelectionSegment]->GetObject());
}

void RoadLocation::PlayClip(int clip) { AudioController::PlaySound(clips.at(clip)); }

void RoadLocation::PlayAnimation(int n, float delay) {
  _animator_car->PlayAnimation(n);
  const auto settle = [this] {
    // A breakdown that began during the delay keeps its own animation.
    if (!crash) _animator_car->PlayAnimation(CarAnimationsController::kDriving);
  };
  tween::AfterRealTime(delay, {this, settle});
}

// A breakdown

void RoadLocation::PumpActivate() {
  // The upper bound is exclusive: at first 0 to 4 is rolled and only 4 breaks the truck, one
  // chance in five. After one breakdown it is four in eight, after two seven in eleven. A tank
  // that is three quarters full rules a breakdown out.
  if (chance::Range(0, randomK) < kSafeSides || !nextCrash || IndWater->waterCount() >= kSafeWater) return;
  nextCrash = false;
  crash = true;
  control = false;
  randomK += kSidesGained;
  PlayAnimationCrash(CarAnimationsController::kBroken);
  tweenSpeed.Kill();
  AudioController::PlaySound(crash_SFX);
  AudioController::PlaySound(crash2_SFX);
  tween::LocalMoveYTo(carTransform, kRoadsideY, 0.8f).Delay(0.2f);
  // The road rolls on at an unchanged speed through the delay and the zoom, two seconds in all;
  // StopAtPump then brakes it for one more before the pump appears.
  tween::ZoomTo(_camera, kCloseUpSize, 1).Delay(1).OnComplete(this, &RoadLocation::StopAtPump);
}

void RoadLocation::StopAtPump() {
  tween::Value(speed, 0, 1, {this, &RoadLocation::UpdateSpeed_CR}).Ease(Ease::OutExpo).OnComplete(this, [this] {
    speed = 0;
    pump->SetActive(true);
  });
}

void RoadLocation::PumpDeactive() {
  // Clears the leftmost segment and the one after it, so the truck does not set off into objects
  // that were waiting there.
  roadSegments[numSelectionSegment]->Release();
  roadSegments[GetNextSegment(numSelectionSegment)]->Release();
  _animator_car->PlayAnimation(CarAnimationsController::kDriving);
  AudioController::PlaySound(fanfar->GetClip());
  numSelectLine = 0;
  tween::ZoomTo(_camera, kViewSize, 1).OnComplete(this, [this] { crash = false; });
  // UpdateSpeed ignores this tween until the zoom above has cleared crash, so the road starts to
  // move about a second after the call.
  ChangeSpeed(speed, statRoadSpeed, 2);
  // Steering returns after 2.7 seconds, once the truck is back on the road; until then
  // ChekLineRoadCar refuses every step.
  tween::LocalMoveYTo(carTransform, 0, 0.7f).Delay(2).OnComplete(this, [this] { control = true; });
  tween::AfterRealTime(kBreakdownGap, {this, [this] { nextCrash = true; }});
}

// The end of the drive

void RoadLocation::End() {
  AudioController::PlaySound(fanfar->GetClip());
  uiParent->SetActive(false);
  createObstacles = false;
  // Ends the encouragement, stops buckets from adding water and keeps Esc from opening the pause
  // table, while the road goes on scrolling.
  finish = true;
  const float voice = AudioController::PlaySound("pp-23", StreamGroup::VOICE);
  // PlaySound's result serves as the delay, so the button waits for the voice line.
  tween::AfterRealTime(voice, {this, [this] { btnNextLocation->SetActive(true); }});
}

void RoadLocation::NextLocation() {
  tween::MoveXTo(carTransform, kExitX, 2).OnComplete(this, [] {
    GameManager::Instance->LayoutTransition(GameManager::Scenes::Fire);
  });
  // Hidden at once, so a second press cannot start another departure during the two seconds of
  // driving off.
  btnNextLocation->SetActive(false);
}

void RoadLocation::GameOver() {
  createObstacles = false;
  AudioController::Pause(true);
  uiParent->SetActive(false);
  finish = true;
  AudioController::PlaySound(fanfar_not->GetClip());
  // Time stops only after the table has come down, because the tween itself runs on game time.
  tween::MoveYTo(tableTimeIsOver, 0, 0.2f).OnComplete(this, [] { clock::SetScale(0); });
}

void RoadController::OnFirstFrame() { AudioController::PlaySound("pp-19", StreamGroup::VOICE); }
