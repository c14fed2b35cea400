#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"

namespace Deepmora {

class Obstacle;

/// The runner of the corridor. He stays where he is, and swipes move him between its four lanes.
class NubbaController final : public engine::Component {
 public:
  static void Describe(engine::Fields<NubbaController>& fields);

  engine::Rig& GetAnimation() const { return *nubbanAnimations; }
  void SetControl(bool accept_swipes) { control = accept_swipes; }

  /// He runs in, and then the corridor starts to move.
  void StartAnimation();
  void Run();
  void CallTheElevator();
  void Idle3();
  /// `obstacle` is empty for a door.
  void Collision(engine::Object& subject, engine::Ref<Obstacle> obstacle);

 private:
  static constexpr int kLastLine = 3;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnEvent(const engine::Take& entry, const std::string& event);
  void On_Swipe(engine::Gesture& gesture);
  engine::Routine Stumble();
  engine::Routine TalkTo(engine::Ref<Obstacle> patient);
  void Halt();
  void GoOn();

  engine::Ref<engine::Rig> nubbanAnimations;
  engine::Ref<engine::Object> nubbaTransform;
  std::vector<float> corridorLines;  // the heights of the lanes, from the back
  int curentLine = kLastLine;
  bool isSwipe = false;
  bool control = false;
  engine::Ref<engine::Object> target;  // just ahead of his feet
  engine::Ref<engine::Particles> fx;
  std::uint64_t idObstacle = 0;
};

}  // namespace Deepmora
