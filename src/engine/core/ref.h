#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Thrown by the use of a `Ref` that is empty or whose target is gone.
class DeadReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

class Tracked;

/// Where a `Tracked` shows that it lives. Cells are used again but never freed, so a stale handle can always look.
struct LifeCell {
  std::atomic<std::uint64_t> id = 0;
  const Tracked* target = nullptr;
};

/// Watches the life of one `Tracked` without knowing its type.
class Lifeline {
 public:
  constexpr Lifeline() = default;

  bool IsAlive() const { return cell_ && cell_->id.load(std::memory_order_relaxed) == id_; }
  /// True when it never watched anything.
  bool IsEmpty() const { return !cell_; }
  const Tracked* Target() const { return IsAlive() ? cell_->target : nullptr; }

  bool operator==(const Lifeline& other) const { return id_ == other.id_; }

 private:
  friend class Tracked;

  LifeCell* cell_ = nullptr;
  std::uint64_t id_ = 0;
};

/// Base of everything that a `Ref` can point at or that can own a callback, tween or routine.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  /// Above 0, larger for whatever was made later, and never used again.
  std::uint64_t Id() const { return life_.id_; }
  const Lifeline& Life() const { return life_; }
  /// What a log line calls it.
  virtual std::string Label() const;

 protected:
  /// Makes every reference read as dead ahead of the destructor.
  void EndLife() { life_.cell_->id.store(0, std::memory_order_relaxed); }

 private:
  Lifeline life_;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointer_type, bool was_empty);

/// A handle that tests false once its target is destroyed. `T` is a `Tracked` or an interface of one.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Tracked>) {
      life_ = static_cast<const Tracked*>(target)->Life();
    } else {
      life_ = dynamic_cast<const Tracked&>(*target).Life();
    }
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), life_(other.Life()) {}

  /// The target or null. Don't keep the pointer beyond the frame.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  const Lifeline& Life() const { return life_; }

  T* operator->() const {
    if (!life_.IsAlive()) ThrowDeadReference(typeid(T*), life_.IsEmpty());
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// Empty unless the target lives and is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Dead and empty references are all equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whoever a callback, tween or routine belongs to. It is dropped unrun once its owner is dead.
class Owner : public Lifeline {
 public:
  constexpr Owner() = default;
  Owner(const Tracked* owner) : Lifeline(owner ? owner->Life() : Lifeline{}) {}
  template <class T>
  Owner(const Ref<T>& owner) : Lifeline(owner.Life()) {}
};

}  // namespace engine
