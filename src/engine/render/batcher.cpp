#include "engine/render/batcher.h"

namespace engine {
namespace {

/// Bounds the search for an earlier batch, so that a crowded scene costs a draw call rather than quadratic time.
constexpr int kMostOverlapTests = 256;

}  // namespace

Batcher::Batch& Batcher::BatchFor(const DrawState& state, const Box& bounds) {
  int tests = 0;
  const auto is_in_the_way = [&](const Batch& batch) {
    if (!batch.bounds.Overlaps(bounds)) return false;
    for (int piece = batch.last_piece; piece >= 0; piece = pieces_[piece].previous) {
      if (++tests > kMostOverlapTests || pieces_[piece].bounds.Overlaps(bounds)) return true;
    }
    return false;
  };
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->state == state) return *batch;
    if (is_in_the_way(*batch)) break;
  }
  return batches_.emplace_back(Batch{.state = state, .bounds = bounds});
}

void Batcher::Add(const DrawState& state, const Box& bounds, bool shrunken, std::span<const GpuVertex> vertices,
                  std::span<const std::uint16_t> indices) {
  Batch& batch = BatchFor(state, bounds);
  const auto count = static_cast<std::uint32_t>(indices.size());
  pieces_.push_back({bounds, static_cast<std::uint32_t>(indices_.size()), count, batch.last_piece});
  batch.last_piece = static_cast<int>(pieces_.size()) - 1;
  batch.index_count += count;
  batch.shrunken |= shrunken;
  batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};

  const auto first_vertex = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const std::uint16_t index : indices) indices_.push_back(first_vertex + index);
}

void Batcher::Finish() {
  batched_indices_.resize(indices_.size());
  std::uint32_t start = 0;
  for (Batch& batch : batches_) {
    batch.first_index = start;
    start += batch.index_count;
    auto end = batched_indices_.begin() + start;
    for (int number = batch.last_piece; number >= 0; number = pieces_[number].previous) {
      const Piece& piece = pieces_[number];
      end -= piece.index_count;
      std::copy_n(indices_.begin() + piece.first_index, piece.index_count, end);
    }
  }
}

void Batcher::Clear() {
  batches_.clear();
  pieces_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
