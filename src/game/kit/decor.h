#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/render/renderer.h"

/// Drifts across a canvas, and comes again from the left.
/// No shipped scene places it.
class CloudMovement final : public engine::Component {
 public:
  static void Describe(engine::Fields<CloudMovement>& fields);

 private:
  static constexpr float rightLimit = 1260;

  void OnFrame() override;

  engine::Vec3 movementDirection{1, 0, 0};
  float speed = 0.1f;  // for each frame, also while the game is paused
};

/// Turns slowly about the world's up axis.
/// No shipped scene places it.
class GroundRotate final : public engine::Component {
 private:
  void OnFrame() override;
};

class DecorAbstract : public engine::Component {
 protected:
  void OnWake() override;

  engine::Ref<engine::Object> singleTransform;
  engine::Ref<engine::Renderer> singleRenderer;
};

/// No shipped scene places it.
class DecorMoveBy final : public DecorAbstract {
 public:
  static void Describe(engine::Fields<DecorMoveBy>& fields);

 private:
  void OnFrame() override;

  engine::Vec3 moveby{0};  // units a second, along its own axes
};

/// No shipped scene places it.
class DecorRotate final : public DecorAbstract {
 public:
  static void Describe(engine::Fields<DecorRotate>& fields);

 private:
  void OnFrame() override;

  engine::Vec3 rotation{0};  // degrees a second, about its own axes
};

/// No shipped scene places it.
class DecorFlyOutGUI final : public DecorAbstract {
 public:
  static void Describe(engine::Fields<DecorFlyOutGUI>& fields);

  /// Plays the other object's animator from its start, and destroys its own object 2 s later.
  void FlyOutEnded();

 private:
  engine::Ref<engine::Object> animatedObject;
};

/// Only holds a list of effects.
/// No shipped scene places it.
class FXBlock final : public engine::Component {
 public:
  static void Describe(engine::Fields<FXBlock>& fields);

  std::vector<engine::Ref<engine::Object>> particlePrefabs;
};

/// For trying things out: a key throws a copy of something with a `Projectile` into the air.
/// No shipped scene places it.
class Spawn final : public engine::Component {
 public:
  static void Describe(engine::Fields<Spawn>& fields);

 private:
  void OnFrame() override;

  engine::Ref<engine::Object> objectToSpawn, spawnPoint;
  engine::Key spawnKey = engine::Key::Space;
};

/// Does nothing.
/// No shipped scene places it.
class NewBehaviourScript final : public engine::Component {};
