/*
 * Gathers pieces of triangles into batches of equal state without changing the picture, and gives
 * each piece a digest of what its pixels depend on. Add appends to the view being painted; Finish
 * then sorts that view's indices by batch, completes the digests and starts the next view where
 * the lists now end. The views share these lists, and the numbers stored in pieces and batches
 * count from the start of their own view, so `painting_` is subtracted when they are stored.
 * ViewAt cuts a finished view out as spans, which do not survive growth of the lists.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <bit>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// Bounds the search for an earlier batch, so that a crowded scene costs a draw call rather than quadratic time.
constexpr int kMostOverlapTests = 256;

std::uint64_t Mixed(std::uint64_t digest, std::uint64_t value) { return Batcher::MixedInto(digest, value); }

// Takes the bits rather than the value, so 0 and -0 give different digests although they compare
// equal.
std::uint64_t Mixed(std::uint64_t digest, float value) {
  return Mixed(digest, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

std::uint64_t MixedBox(std::uint64_t digest, const Box& box) {
  for (const float value : {box.min.x, box.min.y, box.max.x, box.max.y}) digest = Mixed(digest, value);
  return digest;
}

// Every field of DrawState goes in. One that is added there and changes pixels must be mixed in
// here too, or pieces that differ could get equal looks. Textures count by version rather than by
// address, with 0 for none.
std::uint64_t LookOf(const DrawState& state) {
  std::uint64_t digest = Mixed(0, state.texture ? state.texture->Version() : 0);
  digest = Mixed(digest, static_cast<std::uint64_t>(state.shading));
  digest = MixedBox(digest, state.clip);
  digest = Mixed(digest, state.mask ? state.mask->Version() : 0);
  digest = Mixed(digest, std::uint64_t{state.mask_inverted});
  digest = MixedBox(digest, state.mask_uv);
  digest = MixedBox(digest, state.outlined_uv);
  for (const float value : {state.outline_reach.x, state.outline_reach.y, state.outline_color.r, state.outline_color.g,
                            state.outline_color.b, state.outline_color.a})
    digest = Mixed(digest, value);
  return digest;
}

std::uint64_t LookOf(const GpuVertex& vertex) {
  std::uint64_t digest = 0;
  for (const float value : {vertex.position.x, vertex.position.y, vertex.position.z, vertex.position.w, vertex.uv.x,
                            vertex.uv.y, vertex.mask_uv.x, vertex.mask_uv.y, vertex.field_edge})
    digest = Mixed(digest, value);
  return Mixed(digest, std::uint64_t{vertex.color});
}

}  // namespace

// Searches from the newest batch back for one of equal state, and gives up at the first other
// batch that has a piece under `bounds`, since joining anything older would draw the new piece
// beneath it. After A and B, a second A joins the first if it misses B, and starts a third batch
// if it overlaps B.
Batcher::Batch& Batcher::BatchFor(const DrawState& state, const Box& bounds) {
  const std::span<Batch> painting = std::span(batches_).subspan(painting_.batch);
  const std::span<const Piece> pieces = std::span(pieces_).subspan(painting_.piece);
  int tests = 0;
  const auto is_in_the_way = [&](const Batch& batch) {
    if (!batch.bounds.Overlaps(bounds)) return false;
    for (int piece = batch.last_piece; piece >= 0; piece = pieces[piece].previous) {
      // The count runs across all batches of one search. The 257th test answers yes without
      // looking, which costs a further batch but leaves the drawing order right.
      if (++tests > kMostOverlapTests || pieces[piece].bounds.Overlaps(bounds)) return true;
    }
    return false;
  };
  for (auto batch = painting.rbegin(); batch != painting.rend(); ++batch) {
    if (batch->state == state) return *batch;
    if (is_in_the_way(*batch)) break;
  }
  return batches_.emplace_back(Batch{.state = state, .bounds = bounds});
}

void Batcher::Add(const DrawState& state, const Box& bounds, bool shrunken, float pixels,
                  std::span<const GpuVertex> vertices, std::span<const std::uint16_t> indices) {
  Batch& batch = BatchFor(state, bounds);
  const auto count = static_cast<std::uint32_t>(indices.size());
  std::uint64_t look = LookOf(state);
  for (const GpuVertex& vertex : vertices) look = Mixed(look, LookOf(vertex));
  for (const std::uint16_t index : indices) look = Mixed(look, std::uint64_t{index});
  // The pieces of a batch form a chain from last to first. If pieces 0 and 2 share a batch, piece
  // 2 has 0 as its previous one, and the batch's `last_piece` becomes 2.
  pieces_.push_back({bounds, look, pixels, static_cast<std::uint32_t>(indices_.size() - painting_.index), count,
                     batch.last_piece, static_cast<int>(&batch - batches_.data() - painting_.batch)});
  batch.last_piece = static_cast<int>(pieces_.size() - painting_.piece) - 1;
  batch.index_count += count;
  batch.shrunken |= shrunken;
  batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};

  // Must be read before the vertices are appended. It turns indices within the piece into indices
  // within the view: with 100 vertices there already, index 2 becomes 102.
  const auto first_vertex = static_cast<std::uint32_t>(vertices_.size() - painting_.vertex);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const std::uint16_t index : indices) indices_.push_back(first_vertex + index);
}

int Batcher::Finish() {
  batched_indices_.resize(indices_.size());
  const std::span<Batch> batches = std::span(batches_).subspan(painting_.batch);
  const std::span<Piece> pieces = std::span(pieces_).subspan(painting_.piece);
  const auto from = std::span(indices_).subspan(painting_.index);
  const auto to = std::span(batched_indices_).subspan(painting_.index);
  std::uint32_t start = 0;
  for (Batch& batch : batches) {
    batch.first_index = start;
    start += batch.index_count;
    auto end = to.begin() + start;
    // The chain runs backwards, so the batch's room is filled from its end, which restores the
    // order of adding. For a batch at 6 with pieces of 3 and then 6 indices, the second goes to 9
    // and the first to 6.
    for (int number = batch.last_piece; number >= 0; number = pieces[number].previous) {
      const Piece& piece = pieces[number];
      end -= piece.index_count;
      std::copy_n(from.begin() + piece.first_index, piece.index_count, end);
    }
  }
  // A batch of which anything is drawn small reads all its pictures in the way for that. And the software
  // rasteriser takes two triangles in a row that make an upright rectangle as one, which it shades a little
  // differently, pairing them from where it splits a long call. So a piece's pixels depend on where in its call it
  // starts and on the triangle right before it, which may pair with its first, but on nothing else that comes before:
  // a piece that moves earlier in the call leaves those after it alone.
  const View view = Between(painting_, Ends());
  starts_.assign(batches.size(), 0);
  for (Piece& piece : pieces) {
    std::uint32_t& first = starts_[static_cast<std::size_t>(piece.batch)];
    // Mixed in only now because a later Add to the same batch may still have set `shrunken`.
    // Pieces of 6 and 3 indices in one batch start at 0 and 6.
    piece.look = Mixed(Mixed(piece.look, std::uint64_t{batches[piece.batch].shrunken}), std::uint64_t{first});
    if (piece.previous >= 0 && CouldPair(view, pieces[piece.previous], piece))
      piece.look = Mixed(piece.look, LastTriangleOf(view, pieces[piece.previous]));
    first += piece.index_count;
  }
  views_.push_back(painting_);
  painting_ = Ends();
  return static_cast<int>(views_.size()) - 1;
}

Batcher::View Batcher::ViewAt(int number) const {
  const auto at = static_cast<std::size_t>(number);
  // A view ends where the next one begins; the last finished one ends where the view being painted
  // begins.
  return Between(views_[at], at + 1 < views_.size() ? views_[at + 1] : painting_);
}

// `batched_indices_` must already reach the end of the part, so Finish resizes it before calling
// this.
Batcher::View Batcher::Between(const Start& start, const Start& end) const {
  View view;
  view.batches_ = std::span(batches_).subspan(start.batch, end.batch - start.batch);
  view.pieces_ = std::span(pieces_).subspan(start.piece, end.piece - start.piece);
  view.vertices_ = std::span(vertices_).subspan(start.vertex, end.vertex - start.vertex);
  view.pieces_indices_ = std::span(indices_).subspan(start.index, end.index - start.index);
  view.indices_ = std::span(batched_indices_).subspan(start.index, end.index - start.index);
  return view;
}

bool Batcher::CouldPair(const View& view, const Piece& before, const Piece& piece) {
  // Two triangles make a rectangle only where they share a side.
  const std::span<const std::uint32_t> last = view.IndicesOf(before).last(std::min<std::size_t>(before.index_count, 3));
  const std::span<const std::uint32_t> first = view.IndicesOf(piece).first(std::min<std::size_t>(piece.index_count, 3));
  const std::span<const GpuVertex> vertices = view.Vertices();
  // Compares positions, not indices, because each piece brings its own vertices and a shared
  // corner has two indices. Corners A, B, C followed by B, C, D share two. That does not prove a
  // rectangle, but a needless yes only makes the look depend on one more triangle.
  int shared = 0;
  for (const std::uint32_t one : last) {
    shared += std::ranges::any_of(
        first, [&](std::uint32_t other) { return vertices[one].position == vertices[other].position; });
  }
  return shared >= 2;
}

std::uint64_t Batcher::LastTriangleOf(const View& view, const Piece& piece) {
  std::uint64_t look = 0;
  for (const std::uint32_t index : view.IndicesOf(piece).last(std::min<std::size_t>(piece.index_count, 3)))
    look = Mixed(look, LookOf(view.Vertices()[index]));
  return look;
}

// Cuts the lists back to where this view began and leaves `painting_` alone, so the next Add
// starts at the same place. `batched_indices_` can stay longer, as Finish sizes it again.
void Batcher::ClearView() {
  batches_.resize(painting_.batch);
  pieces_.resize(painting_.piece);
  vertices_.resize(painting_.vertex);
  indices_.resize(painting_.index);
}

void Batcher::Clear() {
  batches_.clear();
  pieces_.clear();
  vertices_.clear();
  indices_.clear();
  views_.clear();
  // The starts must return to zero with the lists, or the next view would begin past their ends.
  painting_ = {};
}

}  // namespace engine
