#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "engine/ui/text.h"

/// The elevator at the end of the corridor.
class ElevatorController final : public engine::Component {
 public:
  static void Describe(engine::Fields<ElevatorController>& fields);

  engine::Rig& GetAnimation() const { return *mainAnimation; }

  /// Switches its call light.
  void CallTheElevator(bool called) { indecator->SetActive(called); }
  void ElevatorOpen() { mainAnimation->Play("ElevatorOpening"); }
  void ElevatorClose() { mainAnimation->Play("ElevatorClosing"); }
  void ElevatorClosed() { ElevatorOpen(); }
  void ElevatorClosseAndMoveUp() {}

 private:
  void OnFirstFrame() override { CallTheElevator(false); }

  engine::Ref<engine::Rig> mainAnimation;
  engine::Ref<engine::Object> indecator;
};

/// The ride to the seventh floor. That floor has no scene, so the ride ends in an error that says so.
class ElevatorNumberTable final : public engine::Component {
 public:
  static void Describe(engine::Fields<ElevatorNumberTable>& fields);

  void UpdateScores(float floor);
  void FinishAnimation();
  void Skip();

 private:
  void OnFirstFrame() override;
  engine::Routine Arrive();

  engine::Ref<engine::ui::Text> number;
  engine::Ref<engine::Object> cam, ind, elevatorDoor;
};

/// Nubba's walk from the elevator to the laboratory's door.
class OutOfTheElevator final : public engine::Component {
 public:
  static void Describe(engine::Fields<OutOfTheElevator>& fields);

  void GotoLaboratory() { Start(Walk()); }
  void Skip() {}

 private:
  void OnFirstFrame() override;
  engine::Routine Walk();

  engine::Ref<engine::Object> nubba;
  engine::Ref<engine::Rig> elevator, nubbaanimations, doorAnimation;
  std::vector<engine::Vec3> way;
};
