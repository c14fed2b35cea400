#pragma once

#include <vector>

#include "engine/audio/speaker.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/firebrigade/base_controller.h"
#include "game/firebrigade/pause_module.h"
#include "game/firebrigade/road/car_controller.h"
#include "game/firebrigade/road/indecator_water.h"
#include "game/firebrigade/road/road_segment.h"

/// The drive to the fire: the player steers among four lanes and collects buckets until the tank is full.
/// Lane 0 is the furthest. The truck stays where it is while two segments of road scroll under it.
class RoadLocation final : public BaseController {
 public:
  static inline engine::StaticRef<RoadLocation> Instance;

  static void Describe(engine::Fields<RoadLocation>& fields);

  /// Counts a visit, and kills every tween of the run.
  void Init() override;
  void Process() override;
  void Release() override;
  void OnEsc() override;

  void Pause();
  void Resume();
  /// The road stands still.
  bool _Pause() const { return pause; }
  void Set_Pause(bool value) { pause = value; }

  /// One lane down for a number above 0, otherwise one up.
  void ChekLineRoadCar(int numLine);
  void ReactionToObstacles(Obstacle::roadFacilities type, engine::Object& obstacle);

  /// Rolls the dice for a breakdown. The truck's animator calls it at a bump.
  void PumpActivate();
  void PlayAnimationCrash(int n) { _animator_car->PlayAnimationCrash(n); }
  void HidePump() { pump->SetActive(false); }
  void PumpDeactive();

  /// The tank is full.
  void End();
  void NextLocation();
  void GameOver();

 private:
  void OnWake() override;

  void CountVisit();
  void ResetTruck();
  void StartProcess();
  void LayOutSegments();
  void Encourage();

  void Looper();
  void GeneratorRoads(int segment);
  int GetNextSegment(int segment) const { return (segment + 1) % SegmentCount(); }
  int GetPreviousSegment(int segment) const { return (segment + SegmentCount() - 1) % SegmentCount(); }
  int SegmentCount() const { return static_cast<int>(roadSegments.size()); }

  void HitBarrier(engine::Object& barrier);
  void TakeBucket(engine::Object& bucket);
  void Accelerate();
  void ShowEffect(int effect, const engine::Object& place);
  void PlayClip(int clip);
  /// The truck goes back to plain driving after `delay` real seconds.
  void PlayAnimation(int n, float delay);

  /// Has no effect during a breakdown.
  engine::Tween ChangeSpeed(float from, float to, float seconds);
  void UpdateSpeed(float v);
  void UpdateSpeed_CR(float v) { speed = v; }
  void StopAtPump();

  // World units a second
  float statRoadSpeed = 0;
  float maxRoadSpeed = 0;
  float speed = 0;

  float randomKoef = 0.3f;  // the share of helpful things among all
  float requiredWaterAmountModifier = 1;
  std::vector<float> linesRoadObstacles_y;  // within a segment
  std::vector<float> linesRoadCar_y;        // in the world
  std::vector<engine::Ref<RoadSegment>> roadSegments;
  std::vector<engine::Ref<engine::Object>> obstaclePrefabs, facilitationObjectPrefabs;
  std::vector<engine::Ref<engine::Object>> FX;  // barrier, puddle, bucket

  engine::Ref<CarController> car;
  engine::Ref<engine::Object> carTransform;
  engine::Ref<CarAnimationsController> _animator_car;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Object> uiParent, tableTimeIsOver, btnNextLocation, timerObTr, pump;
  engine::Ref<PauseModule> tablePause;
  engine::Ref<IndecatorWater> IndWater;

  engine::Ref<engine::Speaker> music, engine, fanfar, fanfar_not;
  engine::Clip crash_SFX, crash2_SFX;
  std::vector<engine::Clip> clips;  // barrier, hole, bucket, puddle, accelerator

  int numSelectionSegment = 0;  // the leftmost
  int numSelectLine = 1;
  engine::Tween tweenSpeed;
  bool finish = false;
  bool control = true;
  bool pause = false;
  bool createObstacles = false;
  bool crash = false;
  bool nextCrash = false;  // a breakdown may happen
  int randomK = 5;         // the sides of the breakdown's die
  float timerMotivation = 5;
  float half_width = -1;  // of a segment
  float cam_left_border = 0;
  int visitCount = 0;
};

/// Says what to do on the first drive of a visit.
class RoadController final : public engine::Component {
 private:
  void OnFirstFrame() override;
};
