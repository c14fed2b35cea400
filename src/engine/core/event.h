#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/guard.h"

namespace engine {

/// Listeners, called in the order in which they were added; one added twice is called twice.
///
/// A raise calls those who listened when it began, less any whose owner has died. Listeners may therefore add, remove,
/// raise again or destroy the event. Raising allocates nothing.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  void operator+=(Listener listener) {
    if (!listener) return;
    List list = LivingListeners();
    list.push_back(std::move(listener));
    listeners_ = std::make_shared<const List>(std::move(list));
  }

  /// Removes the last equal listener, if there is one.
  void operator-=(const Listener& listener) {
    if (!Contains(listener)) return;
    List list = LivingListeners();
    list.erase(std::find(list.rbegin(), list.rend(), listener).base() - 1);
    listeners_ = std::make_shared<const List>(std::move(list));
  }

  void Clear() { listeners_.reset(); }

  bool Contains(const Listener& listener) const {
    return listener && listeners_ && std::find(listeners_->begin(), listeners_->end(), listener) != listeners_->end();
  }

  /// Those whose owner has died don't count.
  int Count() const { return static_cast<int>(LivingListeners().size()); }

  /// True when somebody listens.
  explicit operator bool() const {
    return listeners_ && std::any_of(listeners_->begin(), listeners_->end(), [](auto& l) { return bool{l}; });
  }

  /// An exception ends the raise and reaches the caller.
  void operator()(Args... args) const {
    if (const auto list = listeners_) {
      for (const Listener& listener : *list) listener(args...);
    }
  }

  /// An exception is logged as a fault of its listener, and the others are still called.
  void RaiseGuarded(std::string_view what, Args... args) const {
    if (const auto list = listeners_) {
      for (const Listener& listener : *list) Guard(what, listener.GetOwner(), [&] { listener(args...); });
    }
  }

 private:
  using List = std::vector<Listener>;

  List LivingListeners() const {
    List list = listeners_ ? *listeners_ : List{};
    std::erase_if(list, [](const Listener& listener) { return !listener; });
    return list;
  }

  std::shared_ptr<const List> listeners_;
};

}  // namespace engine
