#pragma once

#include <vector>

#include "engine/physics/space.h"

namespace engine {

/// Finds which triggers overlap what, and tells the listeners. Internal to this module.
///
/// This is done apart from the simulation so that it needs no bodies, knows no sleep, and looks only at what has moved.
class Overlaps {
 public:
  static Overlaps& Current();

  void Find();
  void Tell();

  /// Its overlaps end at the next step, even if it is back by then.
  void Interrupt(const Collider& collider);
  /// The last moment at which listeners can still look at it.
  void EndNow(const Collider& collider);

 private:
  enum class State {
    Found,    // nobody has heard of it yet
    Told,     // and still going on
    Doubted,  // one of the two has moved
    Ending,   // but nobody has heard of that yet
    Over,
  };

  struct Pair {
    bool Has(const Collider& collider) const { return older.collider == &collider || newer.collider == &collider; }
    void Tell(Among among, std::string_view what, void (OverlapListener::*hook)(Collider&)) const;
    /// Does nothing unless it is ending.
    void End(Among among);

    std::pair<std::uint64_t, std::uint64_t> ids;
    Audience older, newer;
    State state = State::Found;
  };

  /// A member of the space, with what the search reads most close at hand.
  struct Candidate {
    Box bounds;
    bool moved;
    bool trigger;
    const Space::Member* member;
  };

  bool HasMoved(const Collider& collider) const;
  void Confirm(const Space::Member& older, const Space::Member& newer);

  std::vector<Pair> pairs_;  // in the order of their ids
  std::vector<Candidate> candidates_;
};

}  // namespace engine
