/*
 * Packs cutouts into atlas pages: small ones share pages, and each large one gets a page to
 * itself. Pack first sorts out the large ones, then fills shared pages until no slot is left over.
 * A slot's id is the cutout's position in the input, which leads back from the packed slots to the
 * pictures.
 */
#include "tools/bake/atlas.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

using engine::sheet::kPadding;
using Slots = std::vector<stbrp_rect>;

constexpr int kPageSide = 2048;
constexpr int kLargestSharedArea = 800 * 800;
/// Slots are counted in blocks, each of which is one texel of the smallest level.
constexpr int kBlock = 1 << engine::sheet::kSmallerLevels;

bool Shares(glm::ivec2 size) {
  return size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) + 2 * kPadding <= kPageSide;
}

struct Layout {
  Slots placed, left_over;
  glm::ivec2 blocks;

  // Pairs compare from the left: fewer slots left over wins, and the area decides only between
  // equals.
  auto Cost() const { return std::pair(left_over.size(), blocks.x * blocks.y); }
};

Layout LayOut(Slots slots, int width) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, kPageSide / kBlock, nodes.data(), width);
  stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size()));

  Layout layout;
  for (const stbrp_rect& slot : slots) {
    (slot.was_packed ? layout.placed : layout.left_over).push_back(slot);
    if (slot.was_packed) layout.blocks = glm::max(layout.blocks, {slot.x + slot.w, slot.y + slot.h});
  }
  return layout;
}

Layout TightestLayout(const Slots& slots) {
  Layout best = LayOut(slots, kPageSide / kBlock);
  for (int width = 16; width < kPageSide / kBlock; width += 16) {
    if (Layout layout = LayOut(slots, width); layout.Cost() < best.Cost()) best = std::move(layout);
  }
  return best;
}

void Place(Cutout& cutout, glm::ivec2 corner, Atlas& atlas) {
  // The number that the page will get, so Place must run before AddPage.
  cutout.entry.placement.page = static_cast<int>(atlas.pages.size());
  cutout.entry.placement.texels = {corner, cutout.raster.size};
}

void AddPage(Raster page, bool shared, Atlas& atlas) {
  atlas.index.pages.push_back({page.size, shared});
  atlas.pages.push_back(std::move(page.texels));
}

}  // namespace

Atlas Pack(std::vector<Cutout> cutouts) {
  Atlas atlas;
  Slots slots;
  for (int number = 0; Cutout & cutout : cutouts) {
    if (Shares(cutout.raster.size)) {
      // Rounds up to whole blocks: with a padding of 2 and blocks of 8, a width of 13 takes (13 +
      // 4 + 7) / 8 = 3.
      const glm::ivec2 blocks = (cutout.raster.size + 2 * kPadding + kBlock - 1) / kBlock;
      slots.push_back({.id = number, .w = blocks.x, .h = blocks.y});
    } else {
      // Reads the raster's size, so it has to come before the move below.
      Place(cutout, {}, atlas);
      AddPage(std::move(cutout.raster), false, atlas);
    }
    ++number;
  }

  // Ends because Shares lets in only what fits an empty page with its padding, so each round
  // places at least one slot.
  while (!slots.empty()) {
    Layout layout = TightestLayout(slots);
    Raster page(layout.blocks * kBlock);
    for (const stbrp_rect& slot : layout.placed) {
      Cutout& cutout = cutouts[static_cast<std::size_t>(slot.id)];
      const glm::ivec2 corner = glm::ivec2{slot.x, slot.y} * kBlock + kPadding;
      Place(cutout, corner, atlas);
      Paste(cutout.raster, page, corner, kPadding);
    }
    AddPage(std::move(page), true, atlas);
    slots = std::move(layout.left_over);
  }

  for (Cutout& cutout : cutouts) atlas.index.entries.push_back(std::move(cutout.entry));
  return atlas;
}

}  // namespace bake
