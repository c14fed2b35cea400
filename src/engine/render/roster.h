#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Every living `T`, oldest first. Members join when they are made, so none depends on a hook being passed on.
template <class T>
class Roster {
 public:
  void Add(T* member) {
    if (members_.size() == members_.capacity()) Living();
    members_.emplace_back(member);
  }

  /// Valid until the next is made.
  const std::vector<Ref<T>>& Living() {
    std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    return members_;
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace engine
