#pragma once

#include "engine/input/gestures.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/foto_bad_microbe.h"

/// The microscope's view, which a finger pushes about from anywhere on the screen.
class Microscope final : public engine::Component {
 public:
  /// Whether the view may go there: within the limits, and with its rim whole on the screen.
  bool ClampPosition(float x, float y) const;

 private:
  void OnEnable() override;
  void OnTouchHeld(engine::Gesture& gesture);

  // The lower and the upper bound, both excluded.
  static constexpr engine::Vec2 horizontalLimit{-8, 8};
  static constexpr engine::Vec2 verticalLimit{-4, 4};
};

namespace Deepmora {

/// Anything that swims under the microscope. The wanted one also watches for the view to settle on it.
class Microbe final : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Fields<Microbe>& fields);

  /// `numSkin` counts from 1.
  void InitBadMicrobe(int numSkin) { DressMicrobe(*body, *eyes, numSkin); }
  void Delight(bool value) { delight = value; }
  void SetRadius(float radius) { radiusDetected = radius; }

  void OnCollision(engine::Collider& other) override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void WatchTheView();

  engine::Ref<engine::Body> _rigidbody;
  float maximumSpeed = 2;  // not heeded: all drift alike
  engine::Ref<engine::Rig> body, eyes;
  bool isEvilMicrobe = false;
  engine::Ref<engine::ui::Image> ring;
  bool delight = false;         // it is in the capture ring
  float radiusDetected = 1.5f;  // from the view's centre; beyond it, it has escaped
};

/// The hunt for one kind of microbe: held in the view for long enough, it is photographed.
class MicroscopePlayground final : public engine::Component {
 public:
  static inline engine::StaticRef<MicroscopePlayground> Instance;

  static void Describe(engine::Fields<MicroscopePlayground>& fields);

  engine::Vec2 PointCenter() const { return centerScreen->XY(); }
  engine::Ref<engine::ui::Image> GetRingDelight() const { return ringDelight; }
  void SetDelight(bool value) { delight = value; }

  void StartDelighting();
  void StopAndClearDelighting();

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  void ChooseWantedMicrobe();
  void KeepQuietFor(float seconds);
  engine::Routine ShowHelper();
  engine::Routine TakePhoto();

  engine::Ref<engine::Object> centerScreen;
  engine::Ref<engine::Object> ring;
  engine::Ref<engine::ui::Image> ringDelight;
  engine::Ref<engine::Object> flash;
  engine::Ref<Microbe> badMicrobe;
  engine::Ref<FotoBadMicrobe> foto;    // waits off the screen
  engine::Ref<FotoBadMicrobe> helper;  // shows at the start what to look for

  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;  // both play alike
  int numberBadMicrobe = 0;
  engine::Tween tmpTweeen;  // fills the ring
  bool delight = false;
  bool playVoice = false;
  bool fotoTeked = false;
};

}  // namespace Deepmora
