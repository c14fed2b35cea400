#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// A call that knows its owner and does nothing once that is dead.
///
///     Callback{this, &Fan::OnTap}          // equal to any other of the same object and method
///     Callback{&Prefs::Save}               // a plain function; equal to any other of the same function
///     Callback<>{this, [=] { Spin(3); }}   // equal only to its own copies
///
/// Where the parameter's type is known, the braces alone will do: `on_tap += {this, &Fan::OnTap}`. An empty owner
/// throws a `DeadReference` from the constructor, as using an empty `Ref` does, so build none in a destructor or a
/// `noexcept` function; a lambda for the whole run is bound to `WholeRun()`. Copies share one lambda, and so the state
/// of a `mutable` one.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires std::convertible_to<Function, void (*)(Args...)> Callback(Function plain) {
    void (*const function)(Args...) = plain;
    Keep(function);
    call_ = [](const Callback& self, Args... args) { self.Kept<void (*)(Args...)>()(std::forward<Args>(args)...); };
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...> Callback(T* object,
                                                                                                     Method method)
      : Callback(Ref<T>(object), method) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...> Callback(
      const Ref<T>& object, Method method)
      : owner_(object), object_(const_cast<std::remove_const_t<T>*>(&*object)) {
    Keep(method);
    call_ = [](const Callback& self, Args... args) {
      (static_cast<T*>(self.object_)->*self.Kept<Method>())(std::forward<Args>(args)...);
    };
  }

  template <class Lambda>
  requires(!std::is_member_function_pointer_v<Lambda> && std::invocable<Lambda&, Args...>)
      Callback(Owner owner, Lambda lambda)
      : owner_(owner), lambda_(std::make_shared<Lambda>(std::move(lambda))) {
    if (owner.IsEmpty())
      throw DeadReference("a callback was given an empty owner; bind it to an object or to WholeRun()");
    call_ = [](const Callback& self, Args... args) {
      const auto running = self.lambda_;  // the lambda may overwrite the callback that holds it
      (*static_cast<Lambda*>(running.get()))(std::forward<Args>(args)...);
    };
  }

  /// False when empty or when the owner is dead.
  explicit operator bool() const { return call_ && (owner_.IsEmpty() || owner_.IsAlive()); }

  /// True when it never had anything to call.
  bool IsEmpty() const { return !call_; }

  void operator()(Args... args) const {
    if (*this) call_(*this, std::forward<Args>(args)...);
  }

  const Owner& GetOwner() const { return owner_; }

  bool operator==(const Callback& other) const {
    return owner_ == other.owner_ && function_ == other.function_ && lambda_ == other.lambda_;
  }

 private:
  template <class Function>
  void Keep(Function function) {
    static_assert(sizeof function <= sizeof function_);
    std::memcpy(function_.data(), &function, sizeof function);
  }

  template <class Function>
  Function Kept() const {
    Function function;
    std::memcpy(&function, function_.data(), sizeof function);
    return function;
  }

  Owner owner_;
  void* object_ = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> function_{};
  std::shared_ptr<void> lambda_;
  void (*call_)(const Callback&, Args...) = nullptr;
};

template <class Object, class Result, class T, class... Args>
Callback(Object, Result (T::*)(Args...)) -> Callback<Args...>;
template <class Object, class Result, class T, class... Args>
Callback(Object, Result (T::*)(Args...) const) -> Callback<Args...>;
template <class... Args>
Callback(void (*)(Args...)) -> Callback<Args...>;

/// An owned call that answers yes or no, and answers no once its owner is dead. It is built, and shares its lambda
/// between copies, as a `Callback` is.
///
///     Question<>{this, &Bundle::StillWanted}
///     Question<int>{this, [=](int level) { return level < last_; }}
template <class... Args>
class Question {
 public:
  Question() = default;
  Question(std::nullptr_t) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<bool, Method, T*, Args...> Question(
      T* object, Method method)
      : Question(Ref<T>(object), method) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<bool, Method, T*, Args...> Question(
      const Ref<T>& object, Method method)
      : ask_(object, [target = &*object, method](bool& answer, Args... args) {
          answer = (target->*method)(std::forward<Args>(args)...);
        }) {}

  template <class Lambda>
  requires(!std::is_member_function_pointer_v<Lambda> && std::is_invocable_r_v<bool, Lambda&, Args...>)
      Question(Owner owner, Lambda lambda)
      : ask_(owner, [lambda = std::move(lambda)](bool& answer, Args... args) mutable {
          answer = lambda(std::forward<Args>(args)...);
        }) {}

  /// True when it never had anything to ask.
  bool IsEmpty() const { return ask_.IsEmpty(); }

  /// No when empty or when the owner is dead.
  bool operator()(Args... args) const {
    bool answer = false;
    ask_(answer, std::forward<Args>(args)...);
    return answer;
  }

 private:
  Callback<bool&, Args...> ask_;
};

}  // namespace engine
