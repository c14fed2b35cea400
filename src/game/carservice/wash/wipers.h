#pragma once

#include "engine/input/gestures.h"
#include "engine/scene/actions.h"
#include "game/carservice/wash/car.h"

namespace CarWashScene {

/// A tool that is pushed along the car, to the right only, and takes the edge of the wet look with it.
class Wiper : public engine::Component {
 public:
  static void Describe(engine::Fields<Wiper>& fields);

  /// Comes to its starting place, from where it can be pushed.
  virtual void StartWashing();
  virtual void FinishWashing();

  /// Of a mask 12 units wide, inside which the car looks wet.
  engine::Ref<engine::Object> waterSpriteMask;
  engine::Event<> OnWashingComplete;

  static constexpr float kStartX = -4;
  /// Out of sight, on any screen.
  static constexpr float kWaitingX = -16;

 protected:
  /// `mask_lead` is how far the middle of the mask is ahead of the tool.
  explicit Wiper(float mask_lead) : mask_lead_(mask_lead) {}

  void OnWake() override { OnWashingComplete += {this, &Wiper::FinishWashing}; }
  void OnEnable() override;

  /// Every frame in which it is held. True when its work is done.
  virtual bool Wipe() = 0;
  void PlaceMask() const;
  void SlideTo(float x, float mask_x);

 private:
  void OnTouchHeld(engine::Gesture& gesture);

  const float mask_lead_;
  engine::Actions<> onFinished;  // half a second before it is put away
  bool canDrag = false;
};

/// The whirling brush that takes the foam off and leaves the car wet.
class WashCloth final : public Wiper {
 public:
  WashCloth();
  static void Describe(engine::Fields<WashCloth>& fields);

  /// Switching it off also finishes its washing.
  void SetActive(bool active);
  void StartWashing() override;
  void FinishWashing() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  bool Wipe() override;
  engine::Routine Whirl();

  engine::Ref<Car> car;
  engine::Ref<engine::Sprite> sprite;
  engine::Routine rotationAnimation;
};

/// The squeegee, which takes the water off. It must be active in the scene, and hides itself on waking.
class Cleaner final : public Wiper {
 public:
  Cleaner();
  static void Describe(engine::Fields<Cleaner>& fields);

  void SetActive(bool active) { GetObject().SetActive(active); }
  void FinishWashing() override;

 private:
  void OnWake() override;
  bool Wipe() override { return GetObject().Position().x >= targetXPosition; }

  float targetXPosition = 5;
};

}  // namespace CarWashScene
