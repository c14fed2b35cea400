#pragma once

#include "engine/scene/component.h"

/// The gun, which points upwards at rest. It has one bolt, and that flies on through whatever it hits.
class LaserController final : public engine::Component {
 public:
  static void Describe(engine::Fields<LaserController>& fields);

  /// Does nothing until the last bolt has left the screen.
  void Shot(engine::Vec3 shotPoint);

 private:
  void OnWake() override;
  void OnFrame() override;
  void ShowBolt(bool shown);

  engine::Ref<engine::Object> laserLight;  // the bolt's template; it flies to its own left
  engine::Ref<engine::Object> pointLight;
  float speed = 5;  // units a second

  engine::Ref<engine::Object> line;
  float topPosition = 0, bottomPosition = 0, sidePosition = 0;
};
