#pragma once

#include <string>
#include <vector>

#include "game/kit/finger_utils.h"
#include "game/kit/tutorial_primitive_base.h"

namespace Qor_Tutorials {

ENGINE_ENUM(ZoomType, int, In, Out);
ENGINE_ENUM(RotationType, int, ClockWise, CounterClockWise);

/// A gesture that is one clip, looping on one spot.
template <class Step>
class SpotGesture : public TutorialPrimitive<Step> {
 public:
  /// The finger follows that object.
  Step& SetParent(engine::Ref<engine::Object> parent) { return this->Set(this->followed, parent); }

 protected:
  using Length = float FingerUtils::ClipLengths::*;

  SpotGesture(engine::Vec3 point, std::string clip, Length pass) : point_(point), clip_(std::move(clip)), pass_(pass) {}

  void DefineAnimation() override { this->finger->SetAnimation(clip_, {}, engine::Rig::kLoop); }
  void CreateTweens() override {
    this->finger->GetObject().SetPosition(point_);
    this->tween = this->tParams(this->Timer(PassLength()));
  }
  virtual float PassLength() const { return FingerUtils::Lengths().*pass_; }

 private:
  engine::Vec3 point_;
  std::string clip_;
  Length pass_;
};

class Tap final : public SpotGesture<Tap> {
 public:
  explicit Tap(WorldPoint point, bool scaleWhileTap = false);
};

/// Rubs in circles.
class Clean final : public SpotGesture<Clean> {
 public:
  explicit Clean(WorldPoint point);
};

class DoubleTap final : public SpotGesture<DoubleTap> {
 public:
  explicit DoubleTap(WorldPoint point);
};

class Point final : public SpotGesture<Point> {
 public:
  Point(WorldPoint point, Directions direction);
};

class Shake final : public SpotGesture<Shake> {
 public:
  explicit Shake(WorldPoint point);
};

/// Rubs from side to side.
class Wipe final : public SpotGesture<Wipe> {
 public:
  explicit Wipe(WorldPoint point);
};

class Twist final : public SpotGesture<Twist> {
 public:
  Twist(WorldPoint point, RotationType rotation);
  /// The finger follows that object, and becomes its child.
  Twist& SetParent(engine::Ref<engine::Object> parent) { return Set(holder, followed = parent); }
};

class Zoom final : public SpotGesture<Zoom> {
 public:
  Zoom(WorldPoint point, ZoomType zoom);
  /// The finger becomes its child.
  Zoom& SetParent(engine::Ref<engine::Object> parent) { return Set(holder, parent); }

 private:
  void CreateTweens() override;
};

class TapNHold final : public SpotGesture<TapNHold> {
 public:
  /// A negative time holds without end.
  TapNHold(WorldPoint point, float holdTime);
  /// The finger follows that object, and becomes its child.
  TapNHold& SetParent(engine::Ref<engine::Object> parent) { return Set(holder, followed = parent); }

 private:
  void DefineAnimation() override;
  void CreateTweens() override;
  void OnPassEnded() override { DefineAnimation(); }
  float PassLength() const override { return duration < 0 ? FingerUtils::kInfinity : duration; }
};

/// The points of a drag, given as such or as objects. There must be at least one.
struct WorldPath : std::vector<engine::Vec3> {
  WorldPath(std::vector<engine::Vec3> points) : vector(std::move(points)) {}
  WorldPath(const std::vector<engine::Ref<engine::Object>>& objects);
  WorldPath(WorldPoint from, WorldPoint to) : vector{from, to} {}
};

/// Slides along a path with the finger down.
class Drag final : public TutorialPrimitive<Drag> {
 public:
  Drag(WorldPath path, float seconds, engine::tween::PathKind pathType = engine::tween::PathKind::Linear);
  /// The finger becomes its child.
  Drag& SetParent(engine::Ref<engine::Object> parent) { return Set(holder, parent); }

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  WorldPath path_;
  engine::tween::PathKind path_type_;
};

/// Presses, slides along a path and lets go.
class DragNDrop final : public TutorialPrimitive<DragNDrop> {
 public:
  DragNDrop(WorldPath path, float seconds, engine::tween::PathKind pathType = engine::tween::PathKind::CatmullRom);
  DragNDrop& SetPathType(engine::tween::PathKind pathType) { return Set(path_type_, pathType); }

  /// Unless it is endless, this completes it.
  void Kill() override { FingerUtils::KillAndClear(sequence_); }
  void Pause() override;

 private:
  void DefineAnimation() override;
  void CreateTweens() override;
  void OnPassEnded() override { DefineAnimation(); }
  engine::Tween Slide();
  void Drop();

  WorldPath path_;
  engine::tween::PathKind path_type_;
  engine::Sequence sequence_;
};

class Swipe final : public TutorialPrimitive<Swipe> {
 public:
  /// The clip alone does the swiping, or the finger travels between two points.
  ENGINE_MEMBER_ENUM(SwipeType, int, Position, Interval);

  Swipe(WorldPoint point, Directions direction);
  Swipe(WorldPoint start, WorldPoint end);

  void Pause() override;

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  SwipeType type_;
  engine::Vec3 start_, end_;
  Directions direction_;
};

}  // namespace Qor_Tutorials
