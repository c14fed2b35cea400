#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/catched_exception.h"

namespace Qor {

/// Subscribers in the order of subscribing, each at most once. One that throws is logged and dropped.
///
/// A subscriber may subscribe, unsubscribe, clear, raise again or destroy the event. Whoever is removed during a raise
/// is not called by it.
template <class... Args>
class SafeEvent {
 public:
  using Subscriber = engine::Callback<Args...>;
  using Listener = Subscriber;

  SafeEvent() = default;
  explicit SafeEvent(Subscriber first) { *this += std::move(first); }
  SafeEvent(const SafeEvent&) = delete;

  void operator+=(Subscriber subscriber) {
    std::erase_if(list_->entries, [](const Entry& entry) { return !entry.subscriber; });
    if (!subscriber || std::ranges::count(list_->entries, subscriber, &Entry::subscriber) > 0) return;
    list_->entries.push_back({++list_->last_ticket, std::move(subscriber)});
  }

  void operator-=(const Subscriber& subscriber) {
    std::erase_if(list_->entries, [&](const Entry& entry) { return entry.subscriber == subscriber; });
  }

  void Clear() { list_->entries.clear(); }

  /// Those whose owner has died don't count.
  int Count() const {
    return static_cast<int>(std::ranges::count_if(list_->entries, [](const Entry& e) { return bool{e.subscriber}; }));
  }
  explicit operator bool() const { return Count() > 0; }

  std::vector<Subscriber> GetInvocationList() const {
    std::vector<Subscriber> subscribers;
    for (const Entry& entry : list_->entries) {
      if (entry.subscriber) subscribers.push_back(entry.subscriber);
    }
    return subscribers;
  }

  std::list<Subscriber> CopyToList() const {
    const std::vector<Subscriber> subscribers = GetInvocationList();
    return {subscribers.begin(), subscribers.end()};
  }

  /// Those who subscribe during the raise are called too, unless it is the last subscriber who adds them.
  void Invoke(Args... args) {
    const auto list = list_;
    std::vector<Entry>& entries = list->entries;
    for (auto next = entries.begin(); next != entries.end();) {
      const Entry current = *next;
      const bool is_last = next + 1 == entries.end();
      if (!Call(current.subscriber, args...)) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.ticket == current.ticket; });
      }
      if (is_last) break;
      next = std::ranges::upper_bound(entries, current.ticket, {}, &Entry::ticket);
    }
  }

  /// Those who subscribe during the raise stay for the next one.
  void InvokeAndClear(Args... args) {
    for (const Entry& entry : std::exchange(list_->entries, {})) Call(entry.subscriber, args...);
  }

 private:
  struct Entry {
    std::uint64_t ticket;  // rises along the list, so a raise finds its place again after any change
    Subscriber subscriber;
  };
  struct List {
    std::vector<Entry> entries;
    std::uint64_t last_ticket = 0;
  };

  static bool Call(const Subscriber& subscriber, Args&... args) {
    return TryCall("SafeEvent", [&] { subscriber(args...); });
  }

  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace Qor
