/*
 * Keeps a list of overlapping pairs with a trigger among them, and tells listeners how they begin,
 * last and end. Find doubts the known pairs that have moved and tests what has moved against the
 * rest. A pair found again is Told, a new one is Found, and the doubtful remainder is Ending. Tell
 * then turns these states into calls and drops the pairs that are over.
 */
#include "engine/physics/overlaps.h"

#include "engine/core/run.h"
#include "engine/physics/dynamics.h"

namespace engine {
namespace {

bool Overlap(const Space::Member& a, const Space::Member& b) {
  if (!Space::Current().LayersMeet(*a.collider, *b.collider)) return false;
  if (a.body && b.body && (a.body == b.body || Dynamics::Current().AreJoined(*a.body, *b.body))) return false;
  // A volume meets just another volume that shares depth with it, and flat colliders meet flat
  // ones.
  if ((a.volume || b.volume) && !(a.volume && b.volume && a.volume->SharesDepthWith(*b.volume))) return false;
  const Collider::Placement& other = b.collider->Placed();
  return std::ranges::any_of(a.collider->Placed().pieces, [&](const Convex& piece) { return other.Overlaps(piece); });
}

}  // namespace

Overlaps& Overlaps::Current() {
  static PerRun<Overlaps> overlaps;
  return *overlaps;
}

void Overlaps::Find() {
  candidates_.clear();
  for (Space::Member& member : Space::Current().Members()) {
    const Collider::Placement& placement = member.collider->Placed();
    const bool moved = std::exchange(member.checked_version, placement.version) != placement.version;
    candidates_.push_back({placement.bounds, moved, member.collider->IsTrigger(), &member});
  }
  for (Pair& pair : pairs_) {
    // Pairs in which neither has moved stay Told without another test.
    if (pair.state != State::Told) continue;
    if (HasMoved(*pair.older.collider) || HasMoved(*pair.newer.collider)) pair.state = State::Doubted;
  }
  for (const Candidate& a : candidates_) {
    if (!a.moved) continue;
    for (const Candidate& b : candidates_) {
      // When both have moved, the pair turns up twice, and this keeps the turn where `a` comes
      // first. It also keeps a collider from meeting itself.
      const bool seen_already = b.moved && b.member <= a.member;
      if (seen_already || !(a.trigger || b.trigger) || !a.bounds.Overlaps(b.bounds)) continue;
      if (Overlap(*a.member, *b.member)) Confirm(*std::min(a.member, b.member), *std::max(a.member, b.member));
    }
  }
  for (Pair& pair : pairs_) {
    if (pair.state == State::Doubted) pair.state = State::Ending;
  }
}

bool Overlaps::HasMoved(const Collider& collider) const {
  Space& space = Space::Current();
  // candidates_ is in the order of Members(), so a member's place there finds it here.
  return candidates_[static_cast<std::size_t>(space.Find(collider) - space.Members().data())].moved;
}

void Overlaps::Confirm(const Space::Member& older, const Space::Member& newer) {
  const std::pair ids{older.collider->Id(), newer.collider->Id()};
  const auto same = std::ranges::equal_range(pairs_, ids, {}, &Pair::ids);
  if (const auto known = std::ranges::find(same, State::Doubted, &Pair::state); known != same.end()) {
    known->state = State::Told;
  } else {
    // Goes after an Ending pair of the same ids, which Tell must end before this one begins.
    pairs_.insert(same.end(), {ids, Audience(older), Audience(newer)});
  }
}

void Overlaps::Tell() {
  // Beginnings come before endings, so that a count of overlaps does not dip on the way from one collider to the next.
  // But a pair that was interrupted must end before it begins again.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& pair = pairs_[i];
    if (pair.state == State::Told) {
      pair.Tell(Among::Active, "OnOverlapStay", &OverlapListener::OnOverlapStay);
    } else if (pair.state == State::Found) {
      // Set before the call, so that a listener's Interrupt can turn it to Ending and the loop
      // below tells the end.
      pair.state = State::Told;
      pair.Tell(Among::Active, "OnOverlapBegin", &OverlapListener::OnOverlapBegin);
    } else if (i + 1 < pairs_.size() && pairs_[i + 1].ids == pair.ids) {
      pair.End(Among::All);
    }
  }
  for (Pair& pair : pairs_) pair.End(Among::All);
  std::erase_if(pairs_, [](const Pair& pair) { return pair.state == State::Over; });
}

void Overlaps::Interrupt(const Collider& collider) {
  for (Pair& pair : pairs_) {
    if (!pair.Has(collider)) continue;
    // Nobody heard it begin, so nobody is told of an end.
    if (pair.state == State::Found) pair.state = State::Over;
    if (pair.state == State::Told) pair.state = State::Ending;
  }
}

// Ends just what Interrupt has marked, so that must come first.
void Overlaps::EndNow(const Collider& collider) {
  for (Pair& pair : pairs_) {
    if (pair.Has(collider)) pair.End(Among::Active);
  }
}

void Overlaps::Pair::Tell(Among among, std::string_view what, void (OverlapListener::*hook)(Collider&)) const {
  // One who hides the other on hearing of it does not keep the other from hearing too.
  const Audience first = older.Present(among), second = newer.Present(among);
  first.Tell(what, hook, *second.collider);
  second.Tell(what, hook, *first.collider);
}

void Overlaps::Pair::End(Among among) {
  if (state != State::Ending) return;
  // Set before the call, so that a listener who gets back here does not cause a second telling.
  state = State::Over;
  Tell(among, "OnOverlapEnd", &OverlapListener::OnOverlapEnd);
}

}  // namespace engine
