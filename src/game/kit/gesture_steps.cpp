/*
 * Defines the gestures a tutorial can show, each as a clip chosen in DefineAnimation and a timed
 * motion built in CreateTweens. Gestures on one spot share SpotGesture and differ mainly in clip
 * and pass length, while drags and two-point swipes also move the finger. Times come from
 * FingerUtils::Lengths, read when the tweens are created, or from the caller.
 */
#include "game/kit/gesture_steps.h"

#include "engine/core/log.h"

using namespace engine;

namespace Qor_Tutorials {
namespace {

using Clips = FingerUtils::ClipLengths;

// The longer axis decides, and z is ignored. A travel of (3, -4) gives Down, since 4 exceeds 3. A
// tie counts as horizontal, so (2, 2) gives Right, and so does no travel at all.
Directions DirectionBetween(Vec3 start, Vec3 end) {
  const Vec3 travel = end - start;
  if (std::abs(travel.y) > std::abs(travel.x)) return travel.y < 0 ? Directions::Down : Directions::Up;
  return travel.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

Tap::Tap(WorldPoint point, bool scaleWhileTap)
    : SpotGesture(point, scaleWhileTap ? "Tap_Scaling" : "Tap", &Clips::TAP_ANIM_LENGTH) {}

// ClipLengths has no entry for this clip, so a pass lasts as long as one of Wipe.
Clean::Clean(WorldPoint point) : SpotGesture(point, "Clean", &Clips::WIPE_ANIM_LENGTH) {}

DoubleTap::DoubleTap(WorldPoint point) : SpotGesture(point, "Double_Tap", &Clips::DOUBLE_TAP_ANIM_LENGTH) {}

// The direction's name becomes part of the clip's name, as in Point_Up, so renaming an enum value
// changes which clip is asked for.
Point::Point(WorldPoint point, Directions direction)
    : SpotGesture(point, "Point_" + NameOf(direction), &Clips::POINT_ANIM_LENGTH) {}

Shake::Shake(WorldPoint point) : SpotGesture(point, "Shake", &Clips::SHAKE_ANIM_LENGTH) {}

Wipe::Wipe(WorldPoint point) : SpotGesture(point, "Wipe", &Clips::WIPE_ANIM_LENGTH) {}

Twist::Twist(WorldPoint point, RotationType rotation)
    : SpotGesture(point, "Twist_" + NameOf(rotation), &Clips::TWIST_ANIM_LENGTH) {}

Zoom::Zoom(WorldPoint point, ZoomType zoom) : SpotGesture(point, "Zoom_" + NameOf(zoom), &Clips::ZOOM_ANIM_LENGTH) {}

void Zoom::CreateTweens() {
  OnStepComplete({this, [] { log::Info("Step Complete"); }});
  SpotGesture::CreateTweens();
}

// The empty clip and null length are never used, because DefineAnimation and PassLength are both
// overridden. Without the PassLength override the base would read through a null member pointer.
TapNHold::TapNHold(WorldPoint point, float holdTime) : SpotGesture(point, {}, nullptr) { duration = holdTime; }

void TapNHold::DefineAnimation() { finger->SetAnimation("Tap_Down", "Tap_Down_Idle", Rig::kLoop); }

void TapNHold::CreateTweens() {
  log::Info("Hold time: {}", PassLength());
  SpotGesture::CreateTweens();
}

WorldPath::WorldPath(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) push_back(object->Position());
}

Drag::Drag(WorldPath path, float seconds, engine::tween::PathKind pathType)
    : path_(std::move(path)), path_type_(pathType) {
  duration = seconds;
}

void Drag::DefineAnimation() { finger->SetAnimation("Tap_Down_Idle", {}, Rig::kLoop); }

void Drag::CreateTweens() {
  // Puts the finger back at the start, so that a replay doesn't begin where the last one broke
  // off. An empty path throws here.
  finger->GetObject().SetPosition(path_.at(0));
  tween = tParams(engine::tween::MoveAlong(finger, path_, duration, path_type_));
}

DragNDrop::DragNDrop(WorldPath path, float seconds, engine::tween::PathKind pathType)
    : path_(std::move(path)), path_type_(pathType) {
  duration = seconds;
}

// The base class can't reach this sequence, so it has to be paused here as well.
void DragNDrop::Pause() {
  sequence_.Pause();
  TutorialPrimitive::Pause();
}

void DragNDrop::DefineAnimation() { finger->SetAnimation("Tap_Down", "Tap_Down_Idle", Rig::kOnce); }

void DragNDrop::CreateTweens() {
  finger->GetObject().SetPosition(path_.at(0));
  const Clips& clips = FingerUtils::Lengths();
  const Callback<> update = StartCallbacks(onUpdateCallbacks);
  // A press of 0.3 seconds, a slide of 1 and a release of 0.2 make a pass of 1.5 when speedBased
  // is off. All three parts raise the update callbacks.
  sequence_ = Sequence(finger)
                  .Then(Timer(clips.TAP_DOWN_ANIM_LENGTH).OnStart(StartCallbacks(onStartCallbacks)).OnUpdate(update))
                  .Then(Slide().OnUpdate(update))
                  .Then(Timer(clips.TAP_UP_ANIM_LENGTH).OnUpdate(update));
  WithLoops(sequence_);
}

// The end of the slide calls Drop and doesn't end the step, since the release is still to come.
Tween DragNDrop::Slide() {
  return engine::tween::MoveAlong(finger, path_, duration, path_type_)
      .BySpeed(speedBased)
      .Ease(ease)
      .InRealTime(unscaledTime)
      .OnStart(StartCallbacks(onStartCallbacks))
      .OnPause(StartCallbacks(onPauseCallbacks))
      .OnWaypoint(WaypointCallbacks())
      .OnComplete(this, &DragNDrop::Drop);
}

void DragNDrop::Drop() { finger->SetAnimation("Tap_Up", "Idle", Rig::kOnce); }

Swipe::Swipe(WorldPoint point, Directions direction)
    : type_(SwipeType::Position), start_(point), end_(point), direction_(direction) {}

Swipe::Swipe(WorldPoint start, WorldPoint end)
    : type_(SwipeType::Interval), start_(start), end_(end), direction_(DirectionBetween(start, end)) {}

void Swipe::Pause() {
  tween.Pause();
  TutorialPrimitive::Pause();
}

void Swipe::DefineAnimation() {
  // Between two points the finger itself travels, so its clip is the stationary one:
  // Swipe_Left_Stationary there, but Swipe_Left on one spot.
  const char* ending = type_ == SwipeType::Interval ? "_Stationary" : "";
  finger->SetAnimation("Swipe_" + NameOf(direction_) + ending, {}, Rig::kLoop);
}

void Swipe::CreateTweens() {
  const float seconds = FingerUtils::Lengths().SWIPE_ANIM_LEENGTH;
  finger->GetObject().SetPosition(start_);
  tween = tParams(type_ == SwipeType::Interval ? engine::tween::MoveTo(finger, end_, seconds) : Timer(seconds));
}

}  // namespace Qor_Tutorials
