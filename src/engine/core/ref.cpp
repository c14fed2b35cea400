#include "engine/core/ref.h"

#include <deque>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

struct Cells {
  std::mutex mutex;
  std::deque<LifeCell> all;
  std::vector<LifeCell*> spare;
  std::uint64_t last_id = 0;
};

// Belongs to the process, not the run: a reference left over from an earlier run must still read as dead.
Cells& TheCells() {
  static Cells& cells = *new Cells;  // allow(static): outlives every run, and is never freed
  return cells;
}

}  // namespace

Tracked::Tracked() {
  Cells& cells = TheCells();
  const std::lock_guard lock(cells.mutex);
  if (cells.spare.empty()) {
    life_.cell_ = &cells.all.emplace_back();
  } else {
    life_.cell_ = cells.spare.back();
    cells.spare.pop_back();
  }
  life_.id_ = ++cells.last_id;
  life_.cell_->target = this;
  life_.cell_->id.store(life_.id_, std::memory_order_relaxed);
}

Tracked::~Tracked() {
  EndLife();
  Cells& cells = TheCells();
  const std::lock_guard lock(cells.mutex);
  cells.spare.push_back(life_.cell_);
}

std::string Tracked::Label() const { return TypeName(typeid(*this)); }

void ThrowDeadReference(const std::type_info& pointer_type, bool was_empty) {
  std::string type = TypeName(pointer_type);
  type.pop_back();
  throw DeadReference(fmt::format("used {} {}", was_empty ? "an empty reference to a" : "a destroyed", type));
}

}  // namespace engine
