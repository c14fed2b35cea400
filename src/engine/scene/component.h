#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/static_ref.h"

namespace engine {

/// A piece of behaviour on an object. It is made by its default constructor, gets its fields, and then its hooks:
///
///     OnLoaded  OnWake  OnEnable  OnFirstFrame  (OnPhysicsStep  OnFrame  OnLateFrame)...  OnDisable  OnDestroy
///
/// When a tree becomes active, all of it wakes, in the order of the file, and then all of it is enabled.
/// An exception from a hook is logged as a fault, and the frame goes on.
class Component : public Tracked {
 public:
  Component(const Component&) = delete;

  static void Describe(Fields<Component>&) {}

  /// Not yet there in the constructor.
  Object& GetObject() const { return *object_; }
  const std::string& Name() const { return object_->Name(); }
  const Description& GetDescription() const { return class_->description; }
  std::string Label() const override;

  /// Another component of the same object, or empty.
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsAwake() const { return awake_; }
  /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running_; }

  /// Takes this component alone off its object at the end of the frame.
  void Remove();

  /// Runs the first step now. The routine ends when the object becomes inactive, and does not start if it is;
  /// disabling the component leaves it running.
  Routine Start(Routine routine, std::string_view name = {});
  /// All of this component's, or only those started under `name`.
  void StopRoutines(std::string_view name = {});

  /// Adds `listener` to an event that lasts the whole run (for one of another object, give its holder, below), and
  /// takes it off again as the component is next disabled, before `OnDisable`. Throws unless the component runs.
  /// A face that an accessor returns by value in place of such an event, and that says so with `using IsFace = void`,
  /// is kept until then; any other temporary is refused, since it would be a copy that nobody raises.
  ///
  ///     void OnEnable() override { Listen(gestures::OnTap(), {this, &Fan::OnTap}); }
  template <class Listenable>
  requires std::is_lvalue_reference_v<Listenable> || requires { typename std::remove_cvref_t<Listenable>::IsFace; }
  void Listen(Listenable&& event, typename std::remove_cvref_t<Listenable>::Listener listener) {
    StartListening(Lifeline{}, std::forward<Listenable>(event), std::move(listener));
  }
  /// The same for an event of `holder`, which is left as it is if `holder` is gone by then. A dead `holder` throws.
  ///
  ///     Listen(panel, &ControlPanel::ButtonPress, {this, &Jack::PickUp});
  template <class T, class Holder, class Listenable>
  requires std::derived_from<T, Holder>
  void Listen(const Ref<T>& holder, Listenable Holder::*event, typename Listenable::Listener listener) {
    StartListening(holder.Life(), (*holder).*event, std::move(listener));
  }

  /// Calls back after `delay` seconds of game time, then every `period` if that is above 0, active or not.
  void CallLater(Callback<> callback, float delay, float period = 0);
  /// All of this component's, or only those equal to `callback`.
  void CancelCalls(const Callback<>& callback = {});

 protected:
  Component() = default;

  /// Takes off at once what `Listen` added, as disabling will, for a component that must stop hearing sooner.
  void StopListening();

  /// Its tree has been read or copied, or it has been added. Also in templates and on inactive objects, so it must
  /// start nothing. Throw here to refuse fields that don't fit together.
  virtual void OnLoaded() {}
  /// Once, when its object is first active, even if the component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first `OnFrame` and before it is first drawn.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// Only if it woke. All that is destroyed along with it can still be used.
  virtual void OnDestroy() {}
  /// Awake or not.
  virtual void OnParentChanged(Keep) {}

 private:
  friend class Lifecycle;
  friend class Object;
  friend class ObjectBuilder;

  /// A listener to take off when disabled, from an event that lives as long as `holder` (for ever if empty).
  struct Listening {
    Lifeline holder;
    std::function<void()> stop;
  };

  template <class Listenable, class Listener>
  void StartListening(Lifeline holder, Listenable&& event, Listener listener) {
    ThrowUnlessRunning();
    event += listener;
    // An event is held by reference, a face by value.
    using Kept = std::conditional_t<std::is_lvalue_reference_v<Listenable>,
                                    std::reference_wrapper<std::remove_reference_t<Listenable>>, Listenable>;
    listening_.push_back(
        {holder, [kept = Kept(std::forward<Listenable>(event)), listener = std::move(listener)]() mutable {
           std::remove_reference_t<Listenable>& target = kept;
           target -= listener;
         }});
  }
  void ThrowUnlessRunning() const;

  // A class that doesn't override one of these is called once and then left out of that loop.
  virtual void OnPhysicsStep() { ignores_physics_steps_ = true; }
  virtual void OnFrame() { ignores_frames_ = true; }
  virtual void OnLateFrame() { ignores_late_frames_ = true; }

  Object* object_ = nullptr;
  const ComponentClass* class_ = nullptr;
  std::vector<Listening> listening_;
  int times_enabled_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool had_first_frame_ = false;
  bool doomed_ = false;
  bool ended_ = false;
  bool has_routines_ = false;
  bool ignores_physics_steps_ = false;
  bool ignores_frames_ = false;
  bool ignores_late_frames_ = false;
};

}  // namespace engine
