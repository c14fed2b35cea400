#pragma once

#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// For a component beside a collider, or beside the `Body` that the collider belongs to. It hears of each overlap in
/// which at least one of the two is a trigger, after the physics step, whether it is enabled or not.
class OverlapListener {
 public:
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  /// In every later step.
  virtual void OnOverlapStay(Collider& /*other*/) {}
  /// Also when either collider has been disabled, hidden or destroyed.
  virtual void OnOverlapEnd(Collider& /*other*/) {}

 protected:
  ~OverlapListener() = default;
};

/// Placed like an `OverlapListener`. It hears when two solid colliders meet, one of them on a dynamic body.
class CollisionListener {
 public:
  virtual void OnCollision(Collider& other) = 0;

 protected:
  ~CollisionListener() = default;
};

/// For a component beside a collider. It hears, while it is running, of a finger that went down on that collider with
/// nothing in front. It needs no UI in the scene, and works at time scale 0.
class PressListener {
 public:
  virtual void OnPress() {}
  /// In each later frame until the finger is lifted, wherever it is by then.
  virtual void OnPressHeld() {}
  virtual void OnPressEnd() {}

 protected:
  ~PressListener() = default;
};

/// An area that follows its object's position, rotation and scale. It belongs to the nearest `Body` in or above its
/// object, and needs none to be picked, found or overlapped.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  /// A trigger reports overlaps and pushes nothing.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float Friction() const { return friction_; }
  float Bounce() const { return bounce_; }

  /// Of its object.
  const std::string& Tag() const { return GetObject().Tag(); }
  int Layer() const { return GetObject().Layer(); }

  /// False while it is disabled or hidden.
  bool Contains(Vec2 world_point) const;
  /// In the world, as it stands now.
  Box Bounds() const { return Placed().bounds; }

  struct Placement {
    bool Overlaps(const Convex& other) const;

    std::vector<Convex> pieces;
    Box bounds;
    /// Grows with every change of place, shape, layer or kind.
    std::uint64_t version = 0;
  };
  const Placement& Placed() const;

 protected:
  /// To be called when `AddPieces` would give another answer.
  void Reshape() { reshaped_ = true; }

  bool trigger_ = false;
  Vec2 offset_;

 private:
  /// In the object's space, before the offset.
  virtual void AddPieces(std::vector<Convex>& pieces) const = 0;
  /// Takes those pieces into the world. One that is squashed flat may be left empty.
  virtual void Project(std::vector<Convex>& pieces, const Matrix& to_world) const;
  void Place() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  float friction_ = 0.4f;
  float bounce_ = 0;

  mutable Placement placement_;
  mutable Matrix placed_by_;
  mutable int placed_layer_ = 0;
  mutable bool reshaped_ = true;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void AddPieces(std::vector<Convex>& pieces) const override;

  Vec2 size_{1};
};

class CircleCollider final : public Collider {
 public:
  static void Describe(Fields<CircleCollider>& fields);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void AddPieces(std::vector<Convex>& pieces) const override;

  float radius_ = 0.5f;
};

/// Any outline that does not cross itself.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Fields<PolygonCollider>& fields);

 private:
  void OnLoaded() override;
  void AddPieces(std::vector<Convex>& pieces) const override;

  std::vector<Vec2> points_;
  std::vector<Convex> pieces_;
};

/// A trigger box with depth, for scenes in perspective. It meets only others of its kind, and no query or touch.
class VolumeCollider final : public Collider {
 public:
  VolumeCollider() { trigger_ = true; }
  static void Describe(Fields<VolumeCollider>& fields);

  bool SharesDepthWith(const VolumeCollider& other) const;

 private:
  void AddPieces(std::vector<Convex>& pieces) const override;
  void Project(std::vector<Convex>& pieces, const Matrix& to_world) const override;

  Vec3 size_{1};
};

}  // namespace engine
