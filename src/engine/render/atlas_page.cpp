#include "engine/render/atlas_page.h"

#include <algorithm>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/graphics.h"

namespace engine {

/// The shared pages that the frame will send, in the order in which it sends them. Those at its front are decoded
/// meanwhile, at most three at a time and only while they are small together: while a scene's last host fills, the
/// pages on their way beside it are what raises the run's memory to its highest.
class DecodingLine {
 public:
  /// Those not in the line yet come last.
  void Join(const std::vector<std::shared_ptr<AtlasPage>>& pages) {
    for (const std::shared_ptr<AtlasPage>& page : pages) {
      if (std::ranges::none_of(pages_, [&](const auto& other) { return other.lock() == page; })) pages_.push_back(page);
    }
    Advance();
  }

  /// Once sent or let go; the next may start.
  void Leave(const AtlasPage& page) {
    std::erase_if(pages_, [&](const auto& other) {
      const std::shared_ptr<AtlasPage> one = other.lock();
      return !one || one.get() == &page;
    });
    Advance();
  }

 private:
  void Advance();

  static constexpr std::size_t kDecodedAtOnce = 3;
  /// With their smaller levels, about 15 MiB.
  static constexpr std::size_t kTexelsDecodedAtOnce = 3'000'000;

  std::vector<std::weak_ptr<AtlasPage>> pages_;
};

namespace {

/// The run's one line.
DecodingLine& Decoding();

}  // namespace

/// A texture that holds the shared pages of one scene side by side. It lasts until one of them is let go; the others
/// then wait for a new place.
class PageHost final : public Texture {
 public:
  /// Nearly every scene draws something small, and making the levels as each page is sent spares reading them back.
  PageHost(Pixels size, std::vector<std::weak_ptr<AtlasPage>> guests) : Texture(size), guests_(std::move(guests)) {
    MakeSmallerLevels();
  }

  /// Every guest but `leaving` waits for a new place.
  void Dissolve(const AtlasPage* leaving);

  Bitmap Copy() override {
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(Size().x * Size().y));
    for (const std::shared_ptr<AtlasPage>& guest : Guests()) {
      const sheet::Texels part = sheet::ReadPage(guest->file_, guest->page_);
      const Pixels size = guest->Size();
      for (int y = 0; y < size.y; ++y) {
        const auto row = part.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
        std::copy(row, row + size.x,
                  whole.begin() + static_cast<std::ptrdiff_t>(guest->corner_.y + y) * Size().x + guest->corner_.x);
      }
    }
    return Bitmap::FromPremultiplied(Size(), std::move(whole));
  }

 private:
  std::vector<std::shared_ptr<AtlasPage>> Guests() const {
    std::vector<std::shared_ptr<AtlasPage>> guests;
    for (const std::weak_ptr<AtlasPage>& weak : guests_) {
      if (std::shared_ptr<AtlasPage> guest = weak.lock(); guest && guest->host_.get() == this) guests.push_back(guest);
    }
    return guests;
  }

  /// Its guests join the line of pages to decode before the frame sends anything, so that they are decoded while
  /// the device makes this room and fills those before it.
  void Expect() override {
    if (!IsUploaded()) Decoding().Join(Guests());
  }

  /// Copies in its guests as the line decodes them, a few ahead, so that little beside its own room waits in memory.
  void Refresh() override {
    if (IsUploaded()) return;
    const std::vector<std::shared_ptr<AtlasPage>> guests = Guests();
    Decoding().Join(guests);
    Upload({});
    for (const std::shared_ptr<AtlasPage>& guest : guests) {
      {
        guest->StartDecoding();
        const AtlasPage::Decoded decoded = guest->TakeDecoded();
        UploadPart(guest->corner_, guest->Size(), decoded.texels, decoded.smaller);
      }
      Decoding().Leave(*guest);
    }
  }

  std::vector<std::weak_ptr<AtlasPage>> guests_;
};

namespace {

/// Into room of its own, which takes the fewest page faults to fill.
LargeBlock<std::uint32_t> DecodePage(const std::filesystem::path& file, const sheet::Page& page) {
  LargeBlock<std::uint32_t> texels(static_cast<std::size_t>(page.size.x) * static_cast<std::size_t>(page.size.y));
  sheet::ReadPage(file, page, texels);
  return texels;
}

/// Any shared page fits, and every device takes it. A larger host would save calls, but the room of one that is let
/// go at a change of scene comes back to the system only some time after the next scene's hosts have taken theirs.
constexpr int kHostSide = 2048;
/// Places are counted in blocks, so that corners lie on whole texels of the smallest level, as within a page.
constexpr int kBlock = 1 << sheet::kSmallerLevels;

using Slots = std::vector<stbrp_rect>;

/// Prepared shared pages that lie on no host yet.
PerRun<std::vector<std::weak_ptr<AtlasPage>>> waiting;

PerRun<DecodingLine> line;

DecodingLine& Decoding() { return *line; }

/// Puts what fits in a square of `side` blocks, in as small a box as it can, and leaves the rest in `slots`.
Slots LayOut(Slots& slots, int side) {
  std::optional<std::pair<std::pair<long, long>, Slots>> best;  // by what is left over, then by area
  for (int width = side; width >= 16; width -= 16) {
    Slots tried = slots;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, side, nodes.data(), width);
    stbrp_pack_rects(&context, tried.data(), static_cast<int>(tried.size()));
    glm::ivec2 used{0, 0};
    long left_over = 0;
    for (const stbrp_rect& slot : tried) {
      if (slot.was_packed) used = glm::max(used, {slot.x + slot.w, slot.y + slot.h});
      left_over += slot.was_packed ? 0 : 1;
    }
    const std::pair cost{left_over, static_cast<long>(used.x) * used.y};
    if (!best || cost < best->first) best.emplace(cost, std::move(tried));
  }
  slots.clear();
  Slots placed;
  for (const stbrp_rect& slot : best->second) (slot.was_packed ? placed : slots).push_back(slot);
  return placed;
}

}  // namespace

void DecodingLine::Advance() {
  std::size_t under_way = 0, texels = 0;
  for (const std::weak_ptr<AtlasPage>& weak : pages_) {
    const std::shared_ptr<AtlasPage> page = weak.lock();
    if (!page) continue;
    const std::size_t area = static_cast<std::size_t>(page->Size().x) * static_cast<std::size_t>(page->Size().y);
    if (!page->decoding_.valid()) {
      if (under_way > 0 && (under_way >= kDecodedAtOnce || texels + area > kTexelsDecodedAtOnce)) return;
      page->StartDecoding();
    }
    ++under_way;
    texels += area;
  }
}

void AtlasPage::LayOutWaiting(AtlasPage& asking) {
  std::vector<std::shared_ptr<AtlasPage>> pages{asking.shared_from_this()};
  for (const std::weak_ptr<AtlasPage>& weak : *waiting) {
    if (std::shared_ptr<AtlasPage> page = weak.lock(); page && !page->host_ && page != pages.front())
      pages.push_back(std::move(page));
  }
  waiting->clear();
  const int side = kHostSide / kBlock;
  Slots slots;
  for (int number = 0; const std::shared_ptr<AtlasPage>& page : pages) {
    const Pixels blocks = (page->Size() + kBlock - 1) / kBlock;
    slots.push_back({.id = number++, .w = blocks.x, .h = blocks.y});
  }
  while (!slots.empty()) {
    const Slots placed = LayOut(slots, side);
    if (placed.empty()) break;  // cannot happen: any shared page fits
    Pixels size{0, 0};
    std::vector<std::weak_ptr<AtlasPage>> guests;
    for (const stbrp_rect& slot : placed) {
      size = glm::max(size, Pixels{slot.x + slot.w, slot.y + slot.h} * kBlock);
      guests.push_back(pages[static_cast<std::size_t>(slot.id)]);
    }
    const auto host = std::make_shared<PageHost>(size, guests);
    for (const stbrp_rect& slot : placed) {
      AtlasPage& page = *pages[static_cast<std::size_t>(slot.id)];
      page.host_ = host;
      page.corner_ = Pixels{slot.x, slot.y} * kBlock;
    }
  }
}

void PageHost::Dissolve(const AtlasPage* leaving) {
  for (const std::shared_ptr<AtlasPage>& guest : Guests()) {
    if (guest.get() == leaving) continue;
    guest->host_.reset();
    waiting->push_back(guest);
  }
  guests_.clear();
}

AtlasPage::AtlasPage(std::filesystem::path file, const sheet::Page& page)
    : Texture(page.size), file_(std::move(file)), page_(page) {}

void AtlasPage::Prepare() {
  if (!HasGraphics() || IsUploaded()) return;
  if (!page_.shared) return StartDecoding();
  // A page that stays for the next scene is laid out again with that scene's. Its host decodes it.
  if (const std::shared_ptr<PageHost> host = std::move(host_)) host->Dissolve(nullptr);
  if (std::ranges::none_of(*waiting, [&](const auto& other) { return other.lock().get() == this; })) {
    waiting->push_back(weak_from_this());
  }
}

void AtlasPage::Release() {
  decoding_ = {};
  if (page_.shared) Decoding().Leave(*this);
  std::erase_if(*waiting, [&](const auto& other) {
    const std::shared_ptr<AtlasPage> page = other.lock();
    return !page || page.get() == this;
  });
  if (const std::shared_ptr<PageHost> host = std::move(host_)) host->Dissolve(this);
  Discard();
}

Bitmap AtlasPage::Copy() { return Bitmap::FromPremultiplied(Size(), sheet::ReadPage(file_, page_)); }

Texture& AtlasPage::ReadFrom(Box& uv) {
  if (!page_.shared) return *this;
  if (!host_) LayOutWaiting(*this);
  if (!host_) return *this;
  const Vec2 whole(host_->Size()), corner(corner_), size(Size());
  uv = {(corner + uv.min * size) / whole, (corner + uv.max * size) / whole};
  return *host_;
}

void AtlasPage::StartDecoding() {
  if (!HasGraphics() || decoding_.valid()) return;
  decoding_ = std::async(std::launch::async, [file = file_, page = page_] {
    Decoded decoded{DecodePage(file, page), {}};
    if (page.shared) decoded.smaller = SmallerLevels(decoded.texels, page.size);
    return decoded;
  });
}

AtlasPage::Decoded AtlasPage::TakeDecoded() {
  try {
    return decoding_.valid() ? decoding_.get() : Decoded{DecodePage(file_, page_), {}};
  } catch (const std::runtime_error& error) {
    log::Fault("{}", error.what());
    return {LargeBlock<std::uint32_t>(static_cast<std::size_t>(Size().x * Size().y)), {}};
  }
}

void AtlasPage::Expect() {
  if (!page_.shared && !IsUploaded()) StartDecoding();
}

void AtlasPage::Refresh() {
  if (!IsUploaded()) Upload(TakeDecoded().texels);
}

}  // namespace engine
