#pragma once

#include "engine/physics/collider.h"

namespace QorStudio {

class Player;

/// Something that the aircraft can fly into.
class IPickable {
 public:
  virtual void OnPickupObject(Player& player) = 0;

 protected:
  ~IPickable() = default;
};

/// Something that the gunner's water puts out.
class IExtinguishable {
 public:
  virtual bool isExtinguished() const = 0;
  virtual void Extinguish() = 0;

 protected:
  ~IExtinguishable() = default;
};

/// A pooled thing that starts afresh each time it is placed.
class IInizializable {
 public:
  virtual void Init() = 0;

 protected:
  ~IInizializable() = default;
};

/// Passes the overlaps of its object's collider on to whoever owns that sensor.
class ObjectTrigger final : public engine::Component, public engine::OverlapListener {
 public:
  using ColliderDelegate = engine::Callback<engine::Collider&>;

  void Init(ColliderDelegate enterDelegate, ColliderDelegate exitDelegate = {}, ColliderDelegate stayDelegate = {});

 private:
  void OnOverlapBegin(engine::Collider& other) override { m_ColliderEnterDelegate(other); }
  void OnOverlapEnd(engine::Collider& other) override { m_ColliderExitDelegate(other); }
  void OnOverlapStay(engine::Collider& other) override { m_ColliderStayDelegate(other); }

  ColliderDelegate m_ColliderEnterDelegate, m_ColliderExitDelegate, m_ColliderStayDelegate;
};

/// The same for the bumps of a solid collider.
class ObjectCollision final : public engine::Component, public engine::CollisionListener {
 public:
  using CollisionDelegate = engine::Callback<engine::Collider&>;

  void Init(CollisionDelegate collisionDelegate) { m_CollisionDelegate = std::move(collisionDelegate); }

 private:
  void OnCollision(engine::Collider& other) override { m_CollisionDelegate(other); }

  CollisionDelegate m_CollisionDelegate;
};

}  // namespace QorStudio
