#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Tweens of where an object is, how it is turned and how large it is. Their target is the object.
namespace engine::tween {

/// An object, however the caller holds it or one of its components. A dead or empty reference throws here, and a
/// motion that outlives its object throws when it next touches it.
struct Subject {
  Subject(Object& target) : object(&target) {}
  Subject(const Component& component) : object(&component.GetObject()) {}
  template <class T>
  Subject(const Ref<T>& target) : Subject(*target) {}
  template <std::derived_from<Tracked> T>
  Subject(T* target) : Subject(Ref<T>(target)) {}

  Ref<Object> object;
};

Tween MoveTo(Subject subject, Vec3 position, float seconds);
Tween MoveXYTo(Subject subject, Vec2 point, float seconds);
Tween MoveXTo(Subject subject, float x, float seconds);
Tween MoveYTo(Subject subject, float y, float seconds);
Tween MoveZTo(Subject subject, float z, float seconds);

Tween LocalMoveTo(Subject subject, Vec3 position, float seconds);
Tween LocalMoveXTo(Subject subject, float x, float seconds);
Tween LocalMoveYTo(Subject subject, float y, float seconds);

Tween ScaleTo(Subject subject, Vec3 scale, float seconds);
Tween ScaleTo(Subject subject, float scale, float seconds);

// In degrees, the shorter way round on each axis. A single angle is about z.
Tween TurnTo(Subject subject, Vec3 angles, float seconds);
Tween TurnTo(Subject subject, float angle, float seconds);
Tween LocalTurnTo(Subject subject, Vec3 angles, float seconds);
Tween LocalTurnTo(Subject subject, float angle, float seconds);
/// Anticlockwise, however far.
Tween TurnBy(Subject subject, float angle, float seconds);

ENGINE_ENUM(PathKind, int, Linear, CatmullRom);

/// From where it is through all the points, in world space, at an even pace before easing. The first point may be where
/// it already is.
Tween MoveAlong(Subject subject, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);
/// The same in its parent's space.
Tween LocalMoveAlong(Subject subject, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);

// Out by `strength` and back to rest in `vibrato` shrinking swings a second, two at least. `elasticity`, from 0 to 1,
// is how far they pass rest. One that starts during another comes back to the same rest.
Tween PunchScale(Subject subject, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Subject subject, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1);
/// The same in random directions: each swing is up to `randomness` degrees off the opposite of the one before.
Tween ShakeScale(Subject subject, float strength, float seconds, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
