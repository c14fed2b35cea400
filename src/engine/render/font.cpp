#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/memory.h"
#include "engine/core/run.h"

namespace engine {
namespace {

constexpr char kFile[] = "fonts/Comfortaa-Bold.ttf";
/// Pixels to an em in a field. Glyphs are rendered `kFineness` times larger to measure it.
constexpr int kFieldEm = 64, kFineness = 2;
constexpr float kRenderedEm = kFieldEm * kFineness;
/// How many pixels of a field lie between the edge of the ink and the value 0.
constexpr int kSpread = 10;
constexpr int kPageSide = 1024;
/// A letter's field takes about a tenth of a millisecond to measure, so a thread of its own pays only for several.
constexpr std::size_t kLettersForEachThread = 4;

PerRun<Font> the_font;

/// How much of each pixel a rendered glyph covers, top row first.
class Coverage {
 public:
  explicit Coverage(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {}

  float At(Pixels at) const {
    if (at.x < 0 || at.y < 0 || at.x >= surface_->w || at.y >= surface_->h) return 0;
    return Row(at.y)[at.x] / 255.f;
  }

  /// The pixels covered in part, and those covered whole beside one that is not covered at all or at the border.
  std::vector<Pixels> Edge() const {
    std::vector<Pixels> edge;
    if (!surface_) return edge;
    const int width = surface_->w, height = surface_->h;
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = Row(y);
      for (int x = 0; x < width; ++x) {
        if (row[x] == 0) continue;
        if (row[x] < 255 || x == 0 || y == 0 || x + 1 == width || y + 1 == height || row[x - 1] == 0 ||
            row[x + 1] == 0 || Row(y - 1)[x] == 0 || Row(y + 1)[x] == 0)
          edge.emplace_back(x, y);
      }
    }
    return edge;
  }

 private:
  const std::uint8_t* Row(int y) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

/// Field pixels from the nearest one to a rendered pixel, across or up, within which it is measured.
constexpr int kReach = kSpread, kSide = 2 * kReach + 1;
/// A row of `kSide` of them, and after it as many as make a whole number of four, which the compiler can work on at
/// once.
constexpr int kWide = (kSide + 3) / 4 * 4;
using Distances = std::array<std::array<float, kWide>, kSide>;

/// How far the field pixels round a rendered pixel lie from it, in rendered pixels: for a rendered pixel `odd`
/// rendered pixels past where the nearest field pixel is measured, `DistancesFrom(odd)[k.y + kReach][k.x + kReach]`
/// is the distance to the field pixel `k` field pixels from that one. The rest of each row is infinitely far.
const Distances& DistancesFrom(Pixels odd) {
  static_assert(kFineness == 2);
  static const std::array<Distances, 4> distances = [] {
    std::array<Distances, 4> made{};
    for (int place = 0; place < 4; ++place) {
      const Pixels past{place % 2, place / 2};
      for (int y = 0; y < kSide; ++y) {
        made[place][y].fill(std::numeric_limits<float>::infinity());
        for (int x = 0; x < kSide; ++x)
          made[place][y][x] = glm::length(Vec2(Pixels{x - kReach, y - kReach} * kFineness - past));
      }
    }
    return made;
  }();
  return distances[odd.y * 2 + odd.x];
}

/// Lowers each of a row of depths to the distance beside it, brought nearer by `nearer` on the inside of the ink
/// (`sides` 1) and farther on the outside (-1).
void Lower(float* __restrict depths, const float* __restrict sides, const std::array<float, kWide>& distances,
           float nearer) {
  for (std::size_t x = 0; x < kWide; ++x) depths[x] = std::min(depths[x], distances[x] + sides[x] * nearer);
}

}  // namespace

/// Field pixel (x, y) is measured at the rendered pixel `origin + (x, y) * kFineness`.
struct Font::Field {
  Field(const Coverage& coverage, std::span<const Pixels> edge) {
    Pixels first = edge.front(), last = first;
    for (const Pixels& at : edge) first = glm::min(first, at), last = glm::max(last, at);
    origin = first - kSpread * kFineness;
    size = (last - first) / kFineness + 2 * kSpread + 1;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x)
        sides.push_back(coverage.At(origin + Pixels{x, y} * kFineness) >= 0.5f ? 1.f : -1.f);
    }
    depths.assign(sides.size(), kSpread * kFineness);
    // Room for the last row's far end, which nothing lowers.
    sides.resize(sides.size() + kWide - kSide);
    depths.resize(depths.size() + kWide - kSide);
    for (const Pixels& at : edge) Approach(at, coverage.At(at));
  }

  /// Brings the pixels round one piece of the outline as near as that piece is.
  void Approach(Pixels at, float cover) {
    const Pixels nearest = (at - origin) / kFineness;
    const Distances& distances = DistancesFrom(at - origin - nearest * kFineness);
    for (int k = 0; k < kSide; ++k) {
      const auto first = static_cast<std::size_t>((nearest.y - kReach + k) * size.x + nearest.x - kReach);
      Lower(&depths[first], &sides[first], distances[k], cover - 0.5f);
    }
  }

  float Value(int x, int y) const {
    const auto i = static_cast<std::size_t>(y * size.x + x);
    return Font::FieldAt(-sides[i] * depths[i] / kRenderedEm);
  }

  Pixels origin, size;
  std::vector<float> sides;   ///< 1 inside the ink, -1 outside
  std::vector<float> depths;  ///< to the outline from either side, in rendered pixels
};

struct Font::Face {
  Face() {
    const auto file = content::Find(kFile);
    if (TTF_Init() == 0 && file) font = TTF_OpenFont(file->c_str(), static_cast<int>(kRenderedEm));
    if (!font) throw std::runtime_error(std::string("Cannot open the font ") + kFile);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font = nullptr;
};

/// Fields side by side in rows, top row first.
class Font::Page final : public Texture {
 public:
  Page() : Texture(Pixels(kPageSide)) {}

  /// The field's corner; none when the page is full.
  std::optional<Pixels> Add(const Field& field) {
    if (next_.x + field.size.x > kPageSide) next_ = {0, bottom_};
    if (next_.y + field.size.y > kPageSide) return std::nullopt;
    Changed();
    const Pixels corner = next_;
    next_.x += field.size.x;
    bottom_ = std::max(bottom_, corner.y + field.size.y);
    changed_rows_ = {std::min(changed_rows_.x, corner.y), std::max(changed_rows_.y, corner.y + field.size.y)};
    for (int y = 0; y < field.size.y; ++y) {
      for (int x = 0; x < field.size.x; ++x) {
        values_[(corner.y + y) * kPageSide + corner.x + x] =
            static_cast<std::uint8_t>(Clamp01(field.Value(x, y)) * 255 + 0.5f);
      }
    }
    return corner;
  }

  Bitmap Copy() override { return Bitmap::FromPremultiplied(Size(), Texels(0, kPageSide)); }

 private:
  /// Whole rows, from `top` to before `bottom`.
  std::vector<std::uint32_t> Texels(int top, int bottom) const {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>((bottom - top) * kPageSide));
    std::transform(values_.begin() + top * kPageSide, values_.begin() + bottom * kPageSide, texels.begin(),
                   [](std::uint32_t value) { return value << 24; });
    return texels;
  }

  // Only the rows that letters were added to since the last upload go to the device: a page is mostly empty, and
  // the device reads no texel outside a letter.
  void Refresh() override {
    if (!IsUploaded()) {
      Upload({});
      changed_rows_ = {0, bottom_};
    }
    const glm::ivec2 rows = std::exchange(changed_rows_, {kPageSide, 0});
    if (rows.x < rows.y) UploadPart({0, rows.x}, {kPageSide, rows.y - rows.x}, Texels(rows.x, rows.y));
  }

  /// Zero without being written, so that only the rows that letters fill take memory.
  LargeBlock<std::uint8_t> values_{kPageSide * kPageSide};
  Pixels next_;
  int bottom_ = 0;
  /// From the first to after the last.
  glm::ivec2 changed_rows_{kPageSide, 0};
};

Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

Font& Font::Get() { return *the_font; }

float Font::FieldAt(float distance) {
  constexpr float kAtOutline = 0.7f;  // outlines need more room outside the ink than anything needs inside
  return kAtOutline * (1 - distance * kFieldEm / kSpread);
}

float Font::Advance(char32_t code) const {
  int advance = 0;
  TTF_GlyphMetrics32(face_->font, code, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kRenderedEm;
}

float Font::Kerning(char32_t before, char32_t code) const {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face_->font, before, code)) / kRenderedEm;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
  if (!IsMade(code)) Prepare({&code, 1});
  return glyphs_.at(code);
}

void Font::Prepare(std::span<const char32_t> codes) {
  struct Work {
    char32_t code;
    std::unique_ptr<Coverage> coverage;
    std::optional<Field> field;
  };
  std::vector<Work> work;
  for (const char32_t code : codes) {
    if (IsMade(code) || std::ranges::find(work, code, &Work::code) != work.end()) continue;
    // The renderer is not for several threads; measuring its result is.
    auto coverage =
        std::make_unique<Coverage>(TTF_RenderGlyph32_Shaded(face_->font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    work.push_back({code, std::move(coverage), {}});
  }
  // Each thread, this one too, takes the next letter that no other has taken.
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failing;
  const auto measure = [&] {
    for (std::size_t index; (index = next++) < work.size();) {
      Work& each = work[index];
      try {
        const std::vector<Pixels> edge = each.coverage->Edge();
        if (!edge.empty()) each.field.emplace(*each.coverage, edge);
      } catch (...) {
        const std::scoped_lock lock(failing);
        failure = std::current_exception();
      }
    }
  };
  {
    const std::size_t threads =
        std::min<std::size_t>(work.size() / kLettersForEachThread, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(measure);
    measure();
  }
  if (failure) std::rethrow_exception(failure);
  // In the order given, so that the pages are laid out as they would be one letter at a time.
  for (const Work& each : work) glyphs_[each.code] = each.field ? Place(each.code, *each.field) : Glyph{};
}

Font::Glyph Font::Place(char32_t code, const Field& field) {
  std::optional<Pixels> corner = page_ ? page_->Add(field) : std::nullopt;
  if (!corner) {
    page_ = std::make_shared<Page>();
    corner = page_->Add(field);
  }
  // From the middle of the first texel to that of the last, where the field was measured.
  const Vec2 first = Vec2(corner.value()) + 0.5f, span(field.size - 1);
  const Box uv{Vec2{first.x, first.y + span.y} / float{kPageSide}, Vec2{first.x + span.x, first.y} / float{kPageSide}};

  // The rendering grows to the left and upwards for ink that reaches beyond the pen or the ascent.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face_->font, code, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(face_->font), top));
  const Vec2 top_left = (Vec2(field.origin) + 0.5f - pen) * Vec2{1, -1} / kRenderedEm;
  const Vec2 size = span / float{kFieldEm};
  return {Picture(page_, uv), {top_left - Vec2{0, size.y}, top_left + Vec2{size.x, 0}}};
}

}  // namespace engine
