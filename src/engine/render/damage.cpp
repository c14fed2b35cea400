#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/batcher.h"

namespace engine {
namespace {

/// What is drawn within a box counts for the tiles this far round it too: the rasteriser sorts a triangle into the
/// tiles that it may touch by its own rounding.
constexpr float kReach = 1;
constexpr std::uint64_t kUntouched = 0x243F6A8885A308D3u;
/// Damaged tiles of one row this far apart are drawn as one. A batch that meets two rectangles and draws nothing
/// between them is drawn in one call over both, so another rectangle costs only the calls of the batches that do, such
/// as a backdrop: less than two tiles drawn again, more than one.
constexpr int kSmallestGap = 1;
/// Beyond this many runs, the search for the best pair to join would cost more than the pixels that it saves: its
/// time grows with the cube of the runs, which changes scattered all over a large screen reach.
constexpr std::size_t kMostRunsSearched = 2 * Damage::kMostBoxes;

}  // namespace

/// Joins the pair that wastes the least room, and then whatever the join overlaps, until few are left. They never
/// overlap, as each pixel must be drawn once.
void Damage::Join(std::size_t most) {
  while (spans_.size() > most) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    int least_waste = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < spans_.size(); ++i) {
      for (std::size_t j = i + 1; j < spans_.size(); ++j) {
        const int waste = spans_[i].Around(spans_[j]).Area() - spans_[i].Area() - spans_[j].Area();
        if (waste < least_waste) {
          least_waste = waste;
          best = {i, j};
        }
      }
    }
    Span joined = spans_[best.first].Around(spans_[best.second]);
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(best.second));
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(best.first));
    for (bool grew = true; grew;) {
      grew = false;
      for (auto other = spans_.begin(); other != spans_.end();) {
        if (!other->Overlaps(joined)) {
          ++other;
          continue;
        }
        joined = joined.Around(*other);
        other = spans_.erase(other);
        grew = true;
      }
    }
    spans_.push_back(joined);
  }
}

/// Joins the runs into one rectangle for each band of rows, at most `most` bands of equal height: they never overlap.
void Damage::JoinInBands(std::size_t most) {
  const int rows = tiles_.y;
  const int height = (rows + static_cast<int>(most) - 1) / static_cast<int>(most);
  bands_.assign(static_cast<std::size_t>((rows + height - 1) / height),
                Span{{std::numeric_limits<int>::max(), 0}, {std::numeric_limits<int>::min(), 0}});
  for (const Span& span : spans_) {
    for (int band = span.min.y / height; band * height < span.max.y; ++band) {
      Span& into = bands_[static_cast<std::size_t>(band)];
      into.min = {std::min(into.min.x, span.min.x), band * height};
      into.max = {std::max(into.max.x, span.max.x), std::min((band + 1) * height, rows)};
    }
  }
  std::erase_if(bands_, [](const Span& band) { return band.min.x >= band.max.x; });
  spans_.swap(bands_);
}

void Damage::Begin(Pixels size) {
  if (size != size_) {
    size_ = size;
    tiles_ = (glm::max(size, Pixels(0)) + kTile - 1) / kTile;
    previous_.clear();
  }
  current_.assign(static_cast<std::size_t>(tiles_.x * tiles_.y), kUntouched);
}

void Damage::Add(const Box& bounds, std::uint64_t look) {
  if (!bounds.HasArea()) return;
  const Vec2 low = glm::clamp(bounds.min - kReach, Vec2(0), Vec2(size_));
  const Vec2 high = glm::clamp(bounds.max + kReach, Vec2(0), Vec2(size_));
  // A pixel is drawn when its centre is covered; the tiles chosen take in at least all of those. Rows count from
  // the top.
  const Vec2 from_top{low.x, static_cast<float>(size_.y) - high.y},
      to_bottom{high.x, static_cast<float>(size_.y) - low.y};
  const glm::ivec2 first = glm::ivec2(glm::floor(from_top)) / kTile;
  const glm::ivec2 last = glm::min((glm::ivec2(glm::ceil(to_bottom)) - 1) / kTile, tiles_ - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      std::uint64_t& tile = current_[TileIndex(x, y)];
      tile = Batcher::MixedInto(tile, look);
    }
  }
}

void Damage::AddEverywhere(std::uint64_t look) {
  for (std::uint64_t& tile : current_) tile = Batcher::MixedInto(tile, look);
}

std::span<const Box> Damage::End() {
  boxes_.clear();
  spans_.clear();
  if (previous_.size() != current_.size()) {
    if (!current_.empty()) spans_.push_back({{0, 0}, tiles_});
  } else {
    // Runs of damaged tiles in each row, each joined to the one right below it where they begin and end alike.
    open_.clear();
    for (int y = 0; y < tiles_.y; ++y) {
      still_open_.clear();
      for (int x = 0; x < tiles_.x;) {
        if (current_[TileIndex(x, y)] == previous_[TileIndex(x, y)]) {
          ++x;
          continue;
        }
        int end = x + 1;
        for (int gap = 0; end + gap < tiles_.x && gap <= kSmallestGap;) {
          if (current_[TileIndex(end + gap, y)] != previous_[TileIndex(end + gap, y)]) {
            end += gap + 1;
            gap = 0;
          } else {
            ++gap;
          }
        }
        const auto above = std::ranges::find_if(open_, [&](std::size_t span) {
          return spans_[span].min.x == x && spans_[span].max.x == end && spans_[span].max.y == y;
        });
        if (above != open_.end()) {
          spans_[*above].max.y = y + 1;
          still_open_.push_back(*above);
        } else {
          still_open_.push_back(spans_.size());
          spans_.push_back({{x, y}, {end, y + 1}});
        }
        x = end;
      }
      open_.swap(still_open_);
    }
    if (spans_.size() > kMostRunsSearched) JoinInBands(kMostRunsSearched);
    Join(kMostBoxes);
  }
  for (const Span& span : spans_) {
    const int top = size_.y - span.min.y * kTile, bottom = std::max(size_.y - span.max.y * kTile, 0);
    boxes_.push_back({Vec2(span.min.x * kTile, bottom), Vec2(std::min(span.max.x * kTile, size_.x), top)});
  }
  previous_.swap(current_);
  return boxes_;
}

}  // namespace engine
