#pragma once

#include <stdexcept>
#include <typeinfo>

#include "engine/core/ref.h"

namespace engine {

/// Thrown by a `StaticRef` claimed outside its claimer's own `OnWake`, or while another instance holds it.
class ClaimRefused : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// True while the `OnWake` of the component that `self` watches runs, and not inside a wake it causes.
bool IsInOwnWake(const Lifeline& self);
/// True when the component that `holder` watches, its object or one above is to be destroyed at the end of the frame.
bool IsDoomed(const Lifeline& holder);

[[noreturn]] void RefuseOutsideWake(const Lifeline& claimer, const std::type_info& type);
[[noreturn]] void RefuseSecond(const Lifeline& claimer, const Lifeline& holder, const std::type_info& type);

/// The one instance of a class, which it claims from its own `OnWake`:
///
///     static inline engine::StaticRef<Player> instance;
///     void Player::OnWake() { instance.Claim(this); }
///
/// It refuses, by throwing `ClaimRefused`, a claim made anywhere else and one made while another instance lives in
/// it, so that what instances merely share (a `PerRun`, or a member of their owner) cannot pass for a singleton. A
/// class whose second instance may wake while the first lives tests `instance` first. An instance that is to be
/// destroyed at the end of the frame gives way to a new one at once. It empties itself as its target dies, and needs
/// no `PerRun`, since no target outlives the run.
template <class T>
class StaticRef {
 public:
  constexpr StaticRef() = default;
  StaticRef(const StaticRef&) = delete;
  StaticRef& operator=(const StaticRef&) = delete;

  void Claim(T* self) {
    const Ref<T> claimer(self);
    if (!claimer || !IsInOwnWake(claimer.Life())) RefuseOutsideWake(claimer.Life(), typeid(T));
    if (ref_ && ref_.Life() != claimer.Life() && !IsDoomed(ref_.Life())) {
      RefuseSecond(claimer.Life(), ref_.Life(), typeid(T));
    }
    ref_ = claimer;
  }

  /// The target or null. Don't keep the pointer beyond the frame.
  T* Get() const { return ref_.Get(); }
  explicit operator bool() const { return static_cast<bool>(ref_); }
  /// Throws `DeadReference` when empty.
  T* operator->() const { return ref_.operator->(); }
  T& operator*() const { return *ref_; }
  operator const Ref<T>&() const { return ref_; }
  /// For a callback or tween that the instance owns: `{Player::instance, [] { ... }}`.
  operator Owner() const { return ref_; }
  const Lifeline& Life() const { return ref_.Life(); }

  template <class U>
  Ref<U> As() const {
    return ref_.template As<U>();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return ref_ == other;
  }
  bool operator==(const T* other) const { return ref_ == other; }

 private:
  Ref<T> ref_;
};
}  // namespace engine
