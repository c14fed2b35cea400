#pragma once

#include "engine/core/event.h"
#include "engine/tween/placement.h"
#include "game/kit/finger.h"

namespace Qor_Tutorials {

/// A place in the world, given as such or as an object, whose position is read there and then.
struct WorldPoint : engine::Vec3 {
  WorldPoint(engine::Vec3 point) : engine::Vec3(point) {}
  WorldPoint(engine::Vec2 point) : engine::Vec3(point, 0) {}
  WorldPoint(const engine::Object& object) : engine::Vec3(object.Position()) {}
  WorldPoint(const engine::Ref<engine::Object>& object) : engine::Vec3(object->Position()) {}
};

/// One gesture of a `FingerTutorial`. It is set up as a value and handed to the tutorial, which keeps a copy.
class TutorialPrimitiveBase : public engine::Tracked {
 public:
  /// From its start. Does nothing once the finger is gone.
  void Play();
  virtual void Kill();
  /// Most gestures freeze only the finger, and still end on time.
  virtual void Pause();
  /// Ends it now, as if it had run out.
  virtual void Complete();

  void SetFinger(engine::Ref<Finger> newFinger) { finger = newFinger; }

 protected:
  friend class FingerTutorial;

  virtual void DefineAnimation() {}
  virtual void CreateTweens() {}
  /// Before the listeners hear of the end of a pass.
  virtual void OnPassEnded() {}

  /// Gives a tween this step's options and all its listeners but those of a pause.
  engine::Tween tParams(const engine::Tween& tween);
  /// The same for the loops and their listeners alone.
  engine::Tween WithLoops(const engine::Tween& tween);
  /// Changes nothing, and dies with the finger.
  engine::Tween Timer(float seconds) const;
  engine::Callback<> StartCallbacks(const engine::Event<>& callbacks);
  engine::Callback<int> WaypointCallbacks();

  engine::Event<> onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks, onPauseCallbacks, onUpdateCallbacks,
      onWaypointChangeCallbacks;
  int loops = 1;
  engine::LoopKind loopType = engine::LoopKind::Restart;
  float duration = 1;
  float delay = 0;
  engine::Ease ease = engine::Ease::Linear;
  bool speedBased = false;
  bool unscaledTime = false;

  engine::Ref<Finger> finger;
  engine::Tween tween;
  /// The finger is put on it at every update.
  engine::Ref<engine::Object> followed;
  /// The finger becomes its child at every play.
  engine::Ref<engine::Object> holder;

 private:
  void Update();
  void EndPass();
};

/// The options that chain, each answering with the step as its own class.
template <class Step>
class TutorialPrimitive : public TutorialPrimitiveBase {
 public:
  Step& OnStart(engine::Callback<> callback) { return Listen(onStartCallbacks, callback); }
  Step& OnComplete(engine::Callback<> callback) { return Listen(onCompleteCallbacks, callback); }
  /// After every pass.
  Step& OnStepComplete(engine::Callback<> callback) { return Listen(onStepCompleteCallbacks, callback); }
  Step& OnPause(engine::Callback<> callback) { return Listen(onPauseCallbacks, callback); }
  Step& OnUpdate(engine::Callback<> callback) { return Listen(onUpdateCallbacks, callback); }
  Step& OnWayPointChange(engine::Callback<> callback) { return Listen(onWaypointChangeCallbacks, callback); }

  Step& SetDelay(float seconds) { return Set(delay, seconds); }
  Step& SetEase(engine::Ease kind) { return Set(ease, kind); }
  /// -1 is endless.
  Step& SetLoops(int passes, engine::LoopKind kind = engine::LoopKind::Restart) {
    loopType = kind;
    return Set(loops, passes);
  }
  /// The duration is read as a speed.
  Step& SetSpeedBase() { return Set(speedBased, true); }
  Step& SetUpdate(bool unscaled) { return Set(unscaledTime, unscaled); }

 protected:
  template <class T>
  Step& Set(T& option, T value) {
    option = value;
    return static_cast<Step&>(*this);
  }

 private:
  Step& Listen(engine::Event<>& callbacks, const engine::Callback<>& callback) {
    callbacks += callback;
    return static_cast<Step&>(*this);
  }
};

}  // namespace Qor_Tutorials
