#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// A call of a named operation, as a file writes it: `{on: ../Door, call: SetActive, with: true}`.
///
/// `on` defaults to the object that holds the call. The operation is looked for on that object and then on its
/// components; `call: QorStudio.Door.Open` picks the class. All objects have `SetActive` and `Destroy`, and all
/// components `Class.SetEnabled`. Without `with`, an operation that takes a parameter gets the event's own argument.
class Call {
 public:
  /// `passed` is the type of the argument that the event will bring, if any.
  void Read(const Node& node, Reader& reader, const std::type_info* passed = nullptr);
  void CopyFrom(const Call& original, const Remap& remap);

  /// Does nothing once the target is gone.
  void operator()(void* passed = nullptr) const;

 private:
  Ref<Tracked> target_;
  const Operation* operation_ = nullptr;
  std::shared_ptr<void> argument_;
};

template <>
struct Codec<Call> {
  static void Read(const Node& node, Call& call, Reader& reader) { call.Read(node, reader); }
  static void Copy(const Call& from, Call& to, const Remap& remap) { to.CopyFrom(from, remap); }
};

/// An event of at most one argument to which files can add calls. Those run first; `Clear` and `-=` leave them alone,
/// and only they are carried over to a copy of the object.
template <class... Args>
class Actions : private Event<Args...> {
  static_assert(sizeof...(Args) <= 1);

 public:
  using typename Event<Args...>::Listener;
  using Event<Args...>::operator+=;
  using Event<Args...>::operator-=;
  using Event<Args...>::Clear;
  using Event<Args...>::Contains;

  explicit operator bool() const { return !calls_.empty() || Event<Args...>::operator bool(); }

  void operator()(Args... args) const {
    for (const Call& call : calls_) call(const_cast<std::remove_cvref_t<Args>*>(&args)...);
    Event<Args...>::operator()(args...);
  }

 private:
  friend struct Codec<Actions>;

  std::vector<Call> calls_;
};

/// A list of calls, or one.
template <class... Args>
struct Codec<Actions<Args...>> {
  static void Read(const Node& node, Actions<Args...>& actions, Reader& reader) {
    actions.calls_.clear();
    for (const Node& call : node.IsMap() ? std::span(&node, 1) : node.Items()) {
      actions.calls_.emplace_back().Read(call, reader, &typeid(Args)...);
    }
  }
  static void Copy(const Actions<Args...>& from, Actions<Args...>& to, const Remap& remap) {
    CopyValue(from.calls_, to.calls_, remap);
  }
};

}  // namespace engine
