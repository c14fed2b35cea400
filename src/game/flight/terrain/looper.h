#pragma once

#include "engine/physics/collider.h"

namespace engine {
class Sprite;
}

namespace QorStudio {

/// A trigger just left of the view. It replaces each segment that reaches it, and sends decorations round again.
class Looper final : public engine::Component, public engine::OverlapListener {
 private:
  void OnOverlapBegin(engine::Collider& other) override;
};

/// A decoration that comes back just right of the view.
class LoopObject : public engine::Component {
 public:
  virtual void Reposition();

 protected:
  /// As the last child of its parent.
  void JoinRowAt(float x);
};

/// One of a row of equal tiles under one parent; it moves to the row's end.
class LoopObjectSprite final : public LoopObject {
 public:
  void Reposition() override;

 private:
  void OnWake() override;

  engine::Ref<engine::Sprite> m_SpriteRenderer;
};

/// A decoration that is seen once.
/// No shipped scene places it.
class LoopDisable final : public LoopObject {
 public:
  void Reposition() override { GetObject().SetActive(false); }
};

}  // namespace QorStudio
