#pragma once

#include "engine/rig/rig.h"

/// A door of the corridor. One in ten stands open, in the runner's way.
class DoorController final : public engine::Component {
 public:
  bool IsOpen() const { return isOpen; }
  void Close();

 private:
  void OnWake() override { animation = Get<engine::Rig>(); }
  void OnFirstFrame() override;

  engine::Ref<engine::Rig> animation;
  bool isOpen = false;
};

namespace Deepmora {

/// A patient or a thing in the corridor.
class Obstacle final : public engine::Component {
 public:
  static void Describe(engine::Fields<Obstacle>& fields);

  /// A patient walks on after the talk.
  void Go();
  /// A patient stops, and a thing that stands rolls away.
  void Collision();
  /// A listener for a rig's events.
  void OnEvent(const engine::Take& take, const std::string& event);

 private:
  void OnWake() override { animation = Get<engine::Rig>(); }
  void OnFirstFrame() override { run = false; }
  void OnFrame() override;

  float speed = 1;
  bool isDinamic = false;  // it walks towards the runner
  bool isPatient = false;
  bool run = false;  // it has come into view
  engine::Ref<engine::Rig> animation;
};

}  // namespace Deepmora
