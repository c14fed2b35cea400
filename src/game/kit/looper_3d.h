#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

/// A piece of endless scenery, which comes round again beyond the screen's right edge.
class LoopObject3D : public engine::Component {
 public:
  virtual void Reposition();
};

/// One that does not come again.
/// No shipped scene places it.
class LoopObject3DDisable final : public LoopObject3D {
 public:
  void Reposition() override { GetObject().SetActive(false); }
};

/// A tile that lies along z, and comes again behind the last of its siblings.
/// No shipped scene places it.
class LoopObject3DSprite final : public LoopObject3D {
 public:
  void Reposition() override;

 private:
  void OnWake() override { spriteRenderer = Get<engine::Sprite>(); }

  engine::Ref<engine::Sprite> spriteRenderer;
};

/// Beside a `VolumeCollider` behind the view. It sends round whatever enters that is tagged "LoopObject" or "Obstacle".
/// No shipped scene places it.
class Looper3D final : public engine::Component, public engine::OverlapListener {
 private:
  void OnOverlapBegin(engine::Collider& other) override;
};
