#include "engine/core/run.h"

namespace engine {
namespace {

// allow(static): the one run under way, which every run-wide state is reached through
Run* current = nullptr;

}  // namespace

Run::Run(RunSettings settings) : settings_(std::move(settings)) {
  if (current) throw std::logic_error("a run is under way already; end it before starting another");
  current = this;
}

Run::~Run() {
  EndLife();
  // A destructor may use state that has ended already; that is made again and ends in its turn.
  while (!states_.empty()) {
    const State state = states_.back();
    states_.pop_back();
    state.destroy(state.holder);
  }
  current = nullptr;
}

Run& Run::Current() {
  if (!current) throw std::logic_error("run-wide state was used outside a run");
  return *current;
}

bool Run::Exists() { return current; }

}  // namespace engine
