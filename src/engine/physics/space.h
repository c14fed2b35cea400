#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/content/project.h"
#include "engine/core/guard.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

/// The colliders that are enabled, the bodies that they belong to, and the project's rules. Internal to this module.
class Space {
 public:
  struct Member {
    Collider* collider;
    const VolumeCollider* volume;       ///< the same again, if it is one
    Body* body = nullptr;               ///< as of the last `FindBodies`
    std::uint64_t checked_version = 0;  ///< of its placement, when its overlaps were last looked for
  };

  Space();
  static Space& Current();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Add(Body& body);
  void Remove(const Body& body);

  /// Oldest first.
  std::span<Member> Members() { return members_; }
  const Member* Find(const Collider& collider) const;

  void FindBodies();
  /// The nearest enabled one in or above the object.
  Body* BodyOf(const Object& object) const;

  Vec2 Gravity() const { return gravity_; }
  bool LayersMeet(const Collider& a, const Collider& b) const { return !apart_[a.Layer()].Contains(b.Layer()); }

 private:
  std::vector<Member> members_;
  std::unordered_map<const Object*, Body*> bodies_;
  Vec2 gravity_{0, -9.81f};
  std::array<LayerMask, kLayerCount> apart_;
};

/// Calls each awake `Listener` on the object. They may add components meanwhile.
template <class Listener, class Call>
void TellListeners(const Object& object, std::string_view what, Call call) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    auto* listener = dynamic_cast<Listener*>(component);
    if (listener && component->IsAwake()) Guard(what, component, [&] { call(*listener); });
  }
}

/// Who hears of one collider's meetings: its object, and its body's if that is another.
struct Audience {
  explicit Audience(const Space::Member& member);

  /// For `Among::Active`, less the objects that are hidden.
  Audience Present(Among among) const;

  template <class Listener>
  void Tell(std::string_view what, void (Listener::*hook)(Collider&), Collider& other) const {
    for (const Ref<Object>& object : objects) {
      if (object) TellListeners<Listener>(*object, what, [&](Listener& listener) { (listener.*hook)(other); });
    }
  }

  Ref<Collider> collider;
  std::array<Ref<Object>, 2> objects;
};

}  // namespace engine
