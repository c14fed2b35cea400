#pragma once

#include "framework/core/safe_event.h"

namespace Qor {

/// The face of a service's `SafeEvent` whose agent must exist while somebody listens. `Service` is told of each change.
/// A component listens through it while enabled with `Listen(Service::OnSomething(), listener)`.
template <class Service, class... Args>
class AgentEvent {
 public:
  using Listener = engine::Callback<Args...>;
  using IsFace = void;

  AgentEvent(SafeEvent<Args...>& event) : event_(event) {}

  void operator+=(engine::Callback<Args...> subscriber) const {
    if (Service::BeforeSubscribe()) event_ += std::move(subscriber);
  }

  void operator-=(const engine::Callback<Args...>& subscriber) const {
    event_ -= subscriber;
    if constexpr (requires { Service::AfterUnsubscribe(); }) Service::AfterUnsubscribe();
  }

 private:
  SafeEvent<Args...>& event_;
};

}  // namespace Qor
