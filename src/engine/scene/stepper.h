#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls `Step()` on every running `T` in one phase of the frame, for components that have a phase of their own.
template <class T, Phase kPhase>
class Stepper final : public Tracked {
 public:
  Stepper() { OnPhase(kPhase) += {this, &Stepper::StepAll}; }

  /// From `OnEnable`. It leaves by itself.
  static void Join(T& component) {
    auto& members = the_stepper_->members_;
    if (std::find(members.begin(), members.end(), &component) == members.end()) members.emplace_back(&component);
  }

 private:
  void StepAll() {
    for (std::size_t i = 0; i < members_.size(); ++i) {
      const Ref<T> member = members_[i];  // a step may add to the list
      if (member && member->IsRunning()) Guard("its step", member, [&] { member->Step(); });
    }
    std::erase_if(members_, [](const Ref<T>& member) { return !member || !member->IsRunning(); });
  }

  static inline PerRun<Stepper> the_stepper_;

  std::vector<Ref<T>> members_;
};

}  // namespace engine
