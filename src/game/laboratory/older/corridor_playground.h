#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class ElevatorController;

namespace Deepmora {

class NubbaController;
class Obstacle;

/// The corridor, which slides past the runner until the elevator at its end is in the middle of the screen.
class CorridorPlayground final : public engine::Component {
 public:
  static constexpr float kSpeed = 3;
  static inline engine::StaticRef<CorridorPlayground> Instance;

  static void Describe(engine::Fields<CorridorPlayground>& fields);

  void Go();
  void SetSpeed(float speed) { speedCorridor = speed; }
  /// One frame's slide.
  void Looper(float speed);
  /// The x of the progress marker when the elevator stands at that x.
  static float PassedWay(float posNubba);
  void NubbaGoToelevator();

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  void OnFrame() override;
  engine::Routine TakeTheElevator();

  engine::Ref<engine::Object> passedWay;
  engine::Ref<engine::ui::Image> passedFill;
  engine::Ref<engine::Object> elevatorTR;
  engine::Ref<NubbaController> nubba;
  engine::Ref<ElevatorController> elevator;
  float speedCorridor = 0;
  float speedObstacles = 0;
  engine::Ref<engine::Object> track, trackObstacles;
  std::vector<engine::Ref<engine::Object>> pointsTrack;
  std::vector<engine::Ref<Obstacle>> poolObstcle;
  bool run = false;
};

}  // namespace Deepmora
