#pragma once

#include <string_view>

#include "engine/physics/collider.h"

namespace Deepmora {

/// What floats in the boat's way carries this tag, swimmers too.
inline constexpr std::string_view kAfloatTag = "Obstacle";

/// Empty unless the collider has the tag and the component.
template <class Kind>
engine::Ref<Kind> Afloat(const engine::Collider& collider) {
  return collider.Tag() == kAfloatTag ? collider.Get<Kind>() : nullptr;
}

/// Passes the overlaps of the collider beside it on to whoever has asked for them.
template <class ColliderKind>
class TriggerRelay : public engine::Component, public engine::OverlapListener {
 public:
  using Delegate = engine::Callback<engine::Collider&>;

  /// Any of them may be empty.
  void Init(Delegate enterDelegate, Delegate exitDelegate = {}, Delegate stayDelegate = {}) {
    m_Collider = Get<ColliderKind>();
    m_ColliderEnterDelegate = std::move(enterDelegate);
    m_ColliderExitDelegate = std::move(exitDelegate);
    m_ColliderStayDelegate = std::move(stayDelegate);
  }

  /// Empty before `Init`.
  engine::Ref<ColliderKind> triggerCollider() const { return m_Collider; }

 private:
  void OnOverlapBegin(engine::Collider& other) final { Tell(m_ColliderEnterDelegate, other); }
  void OnOverlapEnd(engine::Collider& other) final { Tell(m_ColliderExitDelegate, other); }
  void OnOverlapStay(engine::Collider& other) final { Tell(m_ColliderStayDelegate, other); }

  static void Tell(const Delegate& delegate, engine::Collider& other) {
    if (delegate) delegate(other);
  }

  engine::Ref<ColliderKind> m_Collider;
  Delegate m_ColliderEnterDelegate, m_ColliderExitDelegate, m_ColliderStayDelegate;
};

/// The hook's reach in the lead-in.
class MarineObjectTrigger final : public TriggerRelay<engine::Collider> {};

}  // namespace Deepmora

/// The water ahead of the bow, from which swimmers climb aboard.
class CatchTrigger final : public Deepmora::TriggerRelay<engine::VolumeCollider> {};
