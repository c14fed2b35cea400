#include "engine/device/services/stand_in.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/device/device.h"

namespace engine {

// Only a view of the name is kept, so its text must outlive the service.
StandIn::StandIn(std::string_view name) : name_(name) { OnPhase(Phase::Device) += {this, &StandIn::GiveDueAnswers}; }

void StandIn::ThrowIfMissing() const {
  if (health == ServiceHealth::Missing) throw ServiceMissing(fmt::format("this device has no {}", name_));
}

void StandIn::ThrowUnlessWorking() const {
  ThrowIfMissing();
  if (health == ServiceHealth::Failing) throw std::runtime_error(fmt::format("the {} has failed", name_));
}

bool StandIn::CanReachServer() const {
  return health == ServiceHealth::Working && Device::Current().IsMobile() && Device::Current().IsOnline();
}

void StandIn::Answer(Thread thread, Callback<> answer, int frames) {
  pending_.push_back({clock::Frame() + frames, thread, std::move(answer)});
}

void StandIn::GiveDueAnswers() {
  const auto is_due = [](const Pending& pending) { return pending.frame <= clock::Frame(); };
  // The search starts over each time, because an answer may itself call Answer and so move the
  // vector's elements. For the same reason an entry is taken out before it is given.
  for (auto due = pending_.begin(); (due = std::ranges::find_if(pending_, is_due)) != pending_.end();) {
    const Pending pending = std::move(*due);
    pending_.erase(due);
    const auto give = [&] { Guard(name_, pending.answer.GetOwner(), pending.answer); };
    if (pending.thread == Thread::Worker) {
      std::thread(give).join();
    } else {
      give();
    }
  }
}

}  // namespace engine
