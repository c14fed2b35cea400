#pragma once

#include "engine/input/gestures.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/foto_bad_microbe.h"

/// The pipette with the medicine, which glides after the finger.
class PipetteInOpenMicro final : public engine::Component {
 public:
  static void Describe(engine::Fields<PipetteInOpenMicro>& fields);

  void Init(engine::Color color);
  /// The drop is back at the tip, and not to be seen.
  void Revert();

  /// Where a drop lands.
  engine::Vec3 Sight() const { return sight->Position(); }
  engine::Ref<engine::Object> Drib() const { return drib; }
  engine::Ref<engine::ui::Image> GetImageOBJ() const { return colorOBJ; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnTouchStart(engine::Gesture&) { follow = true; }
  void OnTouchUp(engine::Gesture&) { follow = false; }

  engine::Ref<engine::Object> sight;
  engine::Ref<engine::Object> drib;
  engine::Ref<engine::Sprite> spriteDrib;
  engine::Ref<engine::ui::Image> colorOBJ;
  engine::Vec3 dragOffset;  // from the finger
  bool follow = false;
};

/// The microbe that is to be cured away. It never comes to rest.
class MicrobeInNewArea final : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Fields<MicrobeInNewArea>& fields);

  /// Also makes the spot ready for the next drop. `numSkin` counts from 1.
  void Init(engine::Color color, int numSkin);
  void IsKill();
  /// Towards the top right.
  void FixedForse(float power) { _rigidbody->Kick(engine::Vec2{power}); }

  engine::Ref<engine::Particles> GetPalsma() const { return plasma; }
  engine::Ref<engine::Object> Spot() const { return spot; }
  engine::Ref<engine::Sprite> GetSpriteSpot() const { return spotSprite; }

  void OnCollision(engine::Collider& other) override;

 private:
  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Body> _rigidbody;
  float maximumSpeed = 4;      // not heeded: all drift alike
  bool isEvilMicrobe = false;  // it has a spot
  engine::Ref<engine::Particles> plasma, dxKill;
  engine::Ref<engine::Object> body;
  engine::Ref<engine::Object> spot;
  engine::Ref<engine::Sprite> spotSprite;
  engine::Ref<engine::Rig> bodyAn, eyes;
};

namespace Deepmora {

/// While the pipette is held over the microbe, a drop forms and falls. Three of them win.
class OpenMicroscopePlayground final : public engine::Component {
 public:
  static inline engine::StaticRef<OpenMicroscopePlayground> Instance;

  static void Describe(engine::Fields<OpenMicroscopePlayground>& fields);

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void SetDifficulty();
  void ResetMicrobe() { badMicrobe->Init(colorMixture, numberBadMicrobe + 1); }

  void Capture();
  void LoseTarget();
  void StopForming();
  engine::Routine LetTheDropFall();
  void Hit();
  void Win();

  engine::Ref<FotoBadMicrobe> foto;
  engine::Ref<PipetteInOpenMicro> pipette;
  engine::Ref<MicrobeInNewArea> badMicrobe;

  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;
  float radiusDetected = 0.5f;
  int numberBadMicrobe = 3;
  engine::Color colorMixture;

  engine::Tween tmpTween;         // the drop, forming or shrinking
  engine::Tween tmpTweenPipette;  // the liquid's level
  float countMixtureInPipette = 1;
  int numberOfhits = 0;
  bool targetCapture = false;
  bool bedraggled = false;  // a drop has just landed
};

}  // namespace Deepmora
