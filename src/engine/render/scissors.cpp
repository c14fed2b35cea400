#include "engine/render/scissors.h"

#include <algorithm>
#include <cmath>

#include "engine/render/damage.h"

namespace engine {
namespace {

/// Each try to join boxes goes through all the batch's triangles; beyond this many for one batch, the search would
/// cost more than the calls that it may save.
constexpr int kMostChecks = 2 * static_cast<int>(Damage::kMostBoxes);

bool Overlap(const Box& a, const Box& b) { return a.Common(b).HasArea(); }
Box Around(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

Box Scissors::Scissor(const Box& clip, const Box& box) {
  const Box common = clip.Common(box);
  return {Vec2(Pixels(common.min)), Vec2(Pixels(common.max))};
}

std::span<const Box> Scissors::For(std::span<const Box> within, const Box& clip, std::span<const Box> covered) {
  within_ = within;
  checks_ = 0;
  // A pixel is drawn where its centre is covered, so nothing outside these.
  covered_.clear();
  for (const Box& box : covered) covered_.push_back({glm::floor(box.min), glm::ceil(box.max)});
  boxes_.clear();
  for (const Box& rectangle : within) {
    const Box scissor = Scissor(clip, rectangle);
    if (scissor.HasArea() && std::ranges::any_of(covered_, [&](const Box& box) { return Overlap(box, scissor); }))
      boxes_.push_back(scissor);
  }
  if (boxes_.size() < 2) return boxes_;

  // All in one where it may be, as for pieces that lie apart; or else pairs, each with whatever their join overlaps,
  // so that the boxes never overlap.
  Box all = boxes_.front();
  for (const Box& box : boxes_) all = Around(all, box);
  if (DrawsOnlyWithin(all)) {
    boxes_.assign(1, all);
    return boxes_;
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes_.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < boxes_.size() && !joined; ++j) {
        if (checks_ >= kMostChecks) return boxes_;
        Box join = Around(boxes_[i], boxes_[j]);
        for (bool grew = true; grew;) {
          grew = false;
          for (const Box& other : boxes_) {
            if (!Overlap(other, join) || Around(other, join) == join) continue;
            join = Around(other, join);
            grew = true;
          }
        }
        if (join == all || !DrawsOnlyWithin(join)) continue;
        std::erase_if(boxes_, [&](const Box& box) { return Overlap(box, join); });
        boxes_.push_back(join);
        joined = true;
      }
    }
  }
  return boxes_;
}

bool Scissors::DrawsOnlyWithin(const Box& box) {
  ++checks_;
  for (const Box& triangle : covered_) {
    const Box part = triangle.Common(box);
    if (!part.HasArea()) continue;
    // The rectangles do not overlap, and all are on whole pixels, so the sum is exact.
    float inside = 0;
    for (const Box& rectangle : within_) inside += part.Common(rectangle).Area();
    if (inside < part.Area()) return false;
  }
  return true;
}

}  // namespace engine
