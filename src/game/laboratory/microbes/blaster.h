#pragma once

#include "engine/scene/component.h"

/// The gun that guards the good microbe. At rest it points upwards. Its beams are only for show.
class Blaster final : public engine::Component {
 public:
  static void Describe(engine::Fields<Blaster>& fields);

  void Shot(engine::Vec3 shotPoint);
  /// Flies off the top of the screen.
  void Deactivate();

 private:
  engine::Ref<engine::Object> laserLight;  // a template, drawn flying to the left
  engine::Ref<engine::Object> pointLight;
};
