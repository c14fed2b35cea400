/*
 * Moves an object along a path at an even pace. `Begin` turns the waypoints into marks, which are
 * points with their distance from the start; `Show` looks up the distance for the progress among
 * them, so `Begin` must have run. World and local moves differ only in how the position is read
 * and set.
 */
#include "engine/tween/placement.h"
#include "engine/tween/spline.h"

namespace engine::tween {
namespace {

/// A curved stretch is followed as this many straight ones.
constexpr int kStepsPerCurve = 10;

enum class Space { World, Local };

class PathMotion final : public Motion {
 public:
  PathMotion(Ref<Object> object, std::vector<Vec3> points, PathKind kind, Space space)
      : object_(object),
        space_(space),
        points_(std::move(points)),
        steps_(kind == PathKind::Linear ? 1 : kStepsPerCurve) {}

  float Begin() override {
    std::vector<Vec3> route = points_;
    // Read only now, so the path sets out from where the object is as the motion begins. A first
    // waypoint at that place is not doubled.
    const Vec3 start = space_ == Space::Local ? object_->LocalPosition() : object_->Position();
    if (route.empty() || !Near(route.front(), start)) route.insert(route.begin(), start);

    marks_.assign(1, {route.front(), 0});
    for (std::size_t i = 1; i < route.size(); ++i) {
      const Vec3 from = route[i - 1];
      const Vec3 to = route[i];
      // The ends lack a neighbour, so one is mirrored: for a stretch from 0 to 2, -2 before and 4
      // after.
      const Vec3 before = i > 1 ? route[i - 2] : 2.f * from - to;
      const Vec3 after = i + 1 < route.size() ? route[i + 1] : 2.f * to - from;
      for (int step = 1; step < steps_; ++step) {
        AddMark(CatmullRom(before, from, to, after, static_cast<float>(step) / static_cast<float>(steps_)));
      }
      AddMark(to);
    }
    return marks_.back().distance;
  }

  void Show(float progress) override {
    const float distance = Clamp01(progress) * marks_.back().distance;
    // The first mark is at 0, so `next` is never the beginning. It is strictly farther than
    // `last`, so stretches of no length are skipped.
    const auto next = std::ranges::upper_bound(marks_, distance, {}, &Mark::distance);
    const Mark& last = *(next - 1);
    // A curved stretch adds ten marks, so mark 23 lies past waypoint 2, with the start of the
    // route as 0.
    waypoint_ = static_cast<int>(&last - marks_.data()) / steps_;
    if (next == marks_.end()) return Place(last.point);
    Place(Mix(last.point, next->point, InverseLerp(last.distance, next->distance, distance)));
  }

  int Waypoint() const override { return waypoint_; }

 private:
  struct Mark {
    Vec3 point;
    float distance;  // along the path
  };

  void Place(Vec3 point) { space_ == Space::Local ? object_->SetLocalPosition(point) : object_->SetPosition(point); }

  void AddMark(Vec3 point) {
    marks_.push_back({point, marks_.back().distance + glm::distance(marks_.back().point, point)});
  }

  Ref<Object> object_;
  Space space_;
  std::vector<Vec3> points_;
  int steps_;
  std::vector<Mark> marks_;
  int waypoint_ = 0;
};

}  // namespace

Tween MoveAlong(Subject subject, std::vector<Vec3> points, float seconds, PathKind kind) {
  return Start(subject.object, seconds,
               std::make_unique<PathMotion>(subject.object, std::move(points), kind, Space::World));
}

Tween LocalMoveAlong(Subject subject, std::vector<Vec3> points, float seconds, PathKind kind) {
  return Start(subject.object, seconds,
               std::make_unique<PathMotion>(subject.object, std::move(points), kind, Space::Local));
}

}  // namespace engine::tween
