#include "engine/render/graphics.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/gpu.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Sorts the renderers for each view, and takes what they paint to the device.
class Graphics {
 public:
  /// The whole picture, drawn in full.
  void DrawScreenInto(Texture& target) {
    PaintScreen();
    const Box whole{{0, 0}, Vec2(screen::Size())};
    DrawPasses(&target, std::span(&whole, 1));
  }

  /// Draws into the window only where the picture changed since the last time, and answers where; nothing when
  /// nothing changed. Unless `kept`, the window's last picture was lost, and all of it is drawn if anything changed.
  std::span<const Box> DrawScreenIntoWindow(bool kept) {
    PaintScreen();
    damage_.Begin(screen::Size());
    for (const Pass& pass : std::span(passes_).first(pass_count_)) {
      if (pass.clear) damage_.AddEverywhere(LookOf(*pass.clear));
      const Gpu::Footprint footprint = FootprintOf(pass);
      const std::span<const Batcher::Piece> pieces = painter_.batcher_.ViewAt(pass.view).Pieces();
      for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        for (const Gpu::Footprint::Triangle& triangle : footprint.Of(piece))
          damage_.Add(triangle.bounds, pieces[piece].look);
      }
    }
    std::span<const Box> damaged = damage_.End();
    whole_ = {{0, 0}, Vec2(screen::Size())};
    if (!damaged.empty() && !kept) damaged = std::span(&whole_, 1);
    DrawPasses(nullptr, damaged);
    return damaged;
  }

  void ForgetWindow() { damage_.Forget(); }

  /// Lets go of the room that painting took, which is kept from frame to frame at the most that a frame has needed:
  /// once the scenes are replaced, the next may need far less. A scene added beside them that leaves does not let it
  /// go, as those that play on have needed it and would take it again at once.
  void ReleasePaintRoom() {
    pass_count_ = 0;
    painter_.batcher_.Release();
    triangles_ = {};
    starts_ = {};
  }

  void DrawIntoTarget(const Camera& camera) {
    const DrawStatistics of_the_screen = statistics_;
    Batcher& batcher = painter_.batcher_;
    pass_count_ = 0;
    batcher.Clear();
    Paint(camera);
    // A target that is left alone keeps its version, and so does not damage the pictures cut from it.
    if (!camera.clear && batcher.IsViewEmpty()) return;
    const Batcher::View view = batcher.ViewAt(batcher.Finish());
    // So does one that is cleared and painted as it was the last time, with nothing else drawn into it or edited
    // since: it holds that picture already. Without a clear, what is drawn lands on what was there.
    const std::optional<std::uint64_t> look = camera.clear ? std::optional(LookOf(camera, view)) : std::nullopt;
    TargetDrawn& last = LastDrawnInto(camera.target);
    if (look && last.look == look && last.version == camera.target->Version()) return;
    gpu_.SetTarget(camera.target.get(), camera.PixelSize());
    const Box whole{{0, 0}, Vec2(camera.PixelSize())};
    if (camera.clear) gpu_.Clear(*camera.clear, std::span(&whole, 1));
    gpu_.Draw(view, std::span(&whole, 1));
    statistics_ = of_the_screen;
    last.look = look;
    last.version = camera.target->Version();
  }

  Bitmap ReadWindow() { return gpu_.DownloadWindow(screen::Size()); }
  void WaitUntilDrawn() { gpu_.WaitUntilDrawn(); }
  const DrawStatistics& Statistics() const { return statistics_; }

 private:
  struct Turn {
    auto Key() const { return std::tie(layer, order, nearness, age); }

    SortingLayer layer;
    int order;
    double nearness;
    std::size_t age;  ///< and where its matrix to clip space is kept, if it travels with the camera
    const Renderer* renderer;
  };

  /// The object of the camera being painted or one above it, with the matrix from its space to clip space, and the
  /// world's depth along the camera's view of a point in its space: `at` plus the point's product with `along`.
  struct Carrier {
    const Object* object;
    Matrix to_clip;
    glm::dvec3 along{};
    double at = 0;
  };

  /// Of what travels with the camera being painted, under it or under an object that carries both: such a picture
  /// stays on the same pixels, and so leaves the screen as it was, which drawing it through the world would not,
  /// rounding its place at the size of the traveller's. Its matrix within the nearest carrier.
  struct Carried {
    const Carrier* carrier;
    Matrix within;
  };

  void Paint(const Camera& camera) {
    painter_.BeginView(camera.WorldToClip(), camera.PixelSize());
    carriers_.clear();
    const Matrix own_to_clip = camera.OwnToClip();
    const Object& eye = camera.GetObject();
    // A camera's object squashed flat has no inverse; what travels with it is then drawn through the world.
    if (glm::determinant(glm::mat3(eye.WorldMatrix())) != 0) {
      carriers_.push_back({&eye, own_to_clip});
      // The eye's matrix within each above it, built up from the local matrices as `Object::MatrixWithin` builds it.
      Matrix within = eye.LocalMatrix();
      for (Ref<Object> above = eye.Parent(); above; above = above->Parent()) {
        carriers_.push_back({above.Get(), own_to_clip * glm::inverse(within)});
        within = above->LocalMatrix() * within;
      }
      MeasureDepths(camera);
    }
    PaintInOrder(camera.Forward(), [&](const Renderer& one) { return !one.IsOverlay() && one.IsDrawnBy(camera); });
    carriers_.clear();
  }

  void PaintOverlays() {
    const Vec2 size(screen::Size());
    painter_.BeginView({{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}}, screen::Size());
    PaintInOrder({}, [](const Renderer& one) { return one.IsOverlay(); });
    painter_.BeginRenderer(Matrix(1), kWhite);
    OnDrawOverlay().RaiseGuarded("drawing an overlay", painter_);
  }

  template <class Chosen>
  void PaintInOrder(Vec3 forward, Chosen chosen) {
    turns_.clear();
    carried_to_clip_.clear();
    for (const Ref<Renderer>& renderer : Renderer::All()) {
      if (!renderer->IsRunning() || !chosen(*renderer)) continue;
      const Object& object = renderer->GetObject();
      const std::optional<Carried> carried = CarriedBy(object);
      // Not measured from the camera, whose distance would swallow the smallest steps. What travels with it is
      // measured from its carrier, so that pictures at one depth there keep their order while the carrier's place in
      // the world rounds differently at every step.
      const double nearness =
          carried ? -(carried->carrier->at + glm::dot(carried->carrier->along, glm::dvec3(carried->within[3])))
                  : -glm::dot(glm::dvec3(object.Position()), glm::dvec3(forward));
      turns_.push_back({renderer->sorting_layer, renderer->order, std::isnan(nearness) ? 0 : nearness, turns_.size(),
                        renderer.Get()});
      carried_to_clip_.push_back(ToClip(carried));
    }
    std::ranges::sort(turns_, {}, &Turn::Key);
    for (const Turn& turn : turns_) {
      const std::optional<Matrix>& to_clip = carried_to_clip_[turn.age];
      if (!Guard("drawing", turn.renderer, [&] { PaintMasked(*turn.renderer, to_clip); })) painter_.Unstage();
    }
  }

  /// `to_clip` takes the renderer's object to clip space if it travels with the camera.
  void PaintMasked(const Renderer& renderer, const std::optional<Matrix>& to_clip) {
    if (!renderer.masked) return Paint(renderer, to_clip, nullptr);
    const SpriteMask* newest = nullptr;
    for (const Ref<SpriteMask>& mask : SpriteMask::All()) {
      if (!mask->IsRunning()) continue;
      newest = mask.Get();
      if (renderer.masked == MaskSide::Inside) Paint(renderer, to_clip, newest);
    }
    if (renderer.masked == MaskSide::Outside) Paint(renderer, to_clip, newest);
  }

  void Paint(const Renderer& renderer, const std::optional<Matrix>& to_clip, const SpriteMask* mask) {
    const Object& placed = mask ? mask->GetObject() : renderer.GetObject();
    const std::optional<Carried> mask_carried = mask ? CarriedBy(placed) : std::nullopt;
    painter_.BeginRenderer(placed.WorldMatrix(), renderer.material.Tint(), mask ? ToClip(mask_carried) : to_clip);
    if (mask) {
      const Object& masked = renderer.GetObject();
      // Where both travel with the camera, the mask is measured in a space that travels with them, as the world
      // would round their places differently at every step: that of the nearest carrier of both, which is the
      // mask's own nearest or one above it, as the carriers are the eye's parents in turn.
      std::optional<Matrix> masked_within;
      if (mask_carried) {
        const auto nearest = carriers_.begin() + (mask_carried->carrier - carriers_.data());
        for (auto carrier = nearest; carrier != carriers_.end(); ++carrier) {
          masked_within = masked.MatrixWithin(*carrier->object);
          if (!masked_within) continue;
          const Matrix mask_within = carrier == nearest ? mask_carried->within : *placed.MatrixWithin(*carrier->object);
          painter_.MeasureMasksIn(carrier->object->WorldMatrix(), mask_within);
          break;
        }
      }
      painter_.PushMask(mask->picture, mask->LocalBounds(), *renderer.masked);
      painter_.Place(masked.WorldMatrix(), to_clip, masked_within);
    }
    painter_.SetBlend(renderer.material.blend);
    renderer.Draw(painter_);
  }

  /// Each carrier's depths, from the topmost down through the local matrices, which stay the same to the last bit
  /// while it travels; in the camera's own space along its view, which is z where nothing from it up is scaled.
  void MeasureDepths(const Camera& camera) {
    const glm::dvec3 forward(camera.Forward());
    Carrier& top = carriers_.back();
    const glm::dmat4 top_in_world(top.object->WorldMatrix());
    top.along = glm::transpose(glm::dmat3(top_in_world)) * forward;
    top.at = glm::dot(glm::dvec3(top_in_world[3]), forward);
    for (std::size_t k = carriers_.size() - 1; k-- > 0;) {
      const Carrier& above = carriers_[k + 1];
      const glm::dmat4 local(carriers_[k].object->LocalMatrix());
      carriers_[k].along = glm::transpose(glm::dmat3(local)) * above.along;
      carriers_[k].at = above.at + glm::dot(above.along, glm::dvec3(local[3]));
    }
    const glm::dmat4 to_view(camera.OwnToView());
    carriers_.front().along = {to_view[0][2], to_view[1][2], to_view[2][2]};
  }

  std::optional<Carried> CarriedBy(const Object& object) const {
    for (const Carrier& carrier : carriers_) {
      if (const std::optional<Matrix> within = object.MatrixWithin(*carrier.object)) return Carried{&carrier, *within};
    }
    return std::nullopt;
  }

  static std::optional<Matrix> ToClip(const std::optional<Carried>& carried) {
    return carried ? std::optional(carried->carrier->to_clip * carried->within) : std::nullopt;
  }

  /// What was last drawn into a target, if it was cleared first, and the target's version just after.
  struct TargetDrawn {
    std::weak_ptr<WritableTexture> target;
    std::optional<std::uint64_t> look;
    std::uint64_t version = 0;
  };

  TargetDrawn& LastDrawnInto(const std::shared_ptr<WritableTexture>& target) {
    std::erase_if(targets_, [](const TargetDrawn& drawn) { return drawn.target.expired(); });
    const auto found =
        std::ranges::find_if(targets_, [&](const TargetDrawn& one) { return one.target.lock() == target; });
    return found != targets_.end() ? *found : targets_.emplace_back(TargetDrawn{target});
  }

  /// One view's paint, and the colour that its target is cleared with first, if any.
  struct Pass {
    std::optional<Color> clear;
    int view;  ///< in the painter's batcher
    /// Of `triangles_`, by each triangle of the view's pieces, in their order; and of `starts_`, where each piece's
    /// begin among them, and their end.
    std::size_t first_triangle, triangle_count, first_start;
  };

  /// As the device draws it, within rectangles of the screen.
  Gpu::Footprint FootprintOf(const Pass& pass) const {
    const std::size_t pieces = painter_.batcher_.ViewAt(pass.view).Pieces().size();
    return {std::span(triangles_).subspan(pass.first_triangle, pass.triangle_count),
            std::span(starts_).subspan(pass.first_start, pieces + 1)};
  }

  /// Paints all cameras that draw to the screen and the overlays, each into a pass of its own.
  void PaintScreen() {
    statistics_ = {};
    pass_count_ = 0;
    painter_.batcher_.Clear();
    triangles_.clear();
    starts_.clear();
    Camera::ListAll(cameras_);
    std::erase_if(cameras_, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    std::optional<Color> clear = kBlack;
    for (const Ref<Camera>& camera : cameras_) {
      Paint(*camera);
      Keep(camera->clear ? camera->clear->WithAlpha(1) : clear);
      clear.reset();
    }
    PaintOverlays();
    Keep(clear);
  }

  void Keep(std::optional<Color> clear) {
    Batcher& batcher = painter_.batcher_;
    if (!clear && batcher.IsViewEmpty()) return;
    const int number = batcher.Finish();
    const Batcher::View view = batcher.ViewAt(number);
    statistics_.triangles += static_cast<int>(view.Indices().size() / 3);
    statistics_.overdraw += painter_.painted_pixels_ / AreaOf(screen::Size());
    const std::size_t first_triangle = triangles_.size(), first_start = starts_.size();
    for (const Batcher::Piece& piece : view.Pieces()) {
      starts_.push_back(static_cast<std::uint32_t>(triangles_.size() - first_triangle));
      view.ForEachTriangle(piece, Vec2(screen::Size()), [&](const Box& bounds, float pixels) {
        triangles_.push_back({bounds, pixels});
      });
    }
    starts_.push_back(static_cast<std::uint32_t>(triangles_.size() - first_triangle));
    if (pass_count_ == passes_.size()) passes_.emplace_back();
    passes_[pass_count_++] = {clear, number, first_triangle, triangles_.size() - first_triangle, first_start};
  }

  /// Only `within` the rectangles given, which do not overlap.
  void DrawPasses(Texture* target, std::span<const Box> within) {
    if (within.empty()) return;
    const Batcher& batcher = painter_.batcher_;
    gpu_.SetTarget(target, screen::Size());
    for (const Pass& pass : std::span(passes_).first(pass_count_))
      gpu_.Expect(batcher.ViewAt(pass.view), within, FootprintOf(pass));
    for (const Pass& pass : std::span(passes_).first(pass_count_)) {
      if (pass.clear) gpu_.Clear(*pass.clear, within);
      const Gpu::Footprint footprint = FootprintOf(pass);
      statistics_.draw_calls += gpu_.Draw(batcher.ViewAt(pass.view), within, footprint);
      for (const auto& [bounds, pixels] : footprint.triangles) {
        float seen = 0;
        for (const Box& box : within) seen += bounds.Common(box).Area();
        statistics_.painted += pixels * std::min(seen / bounds.Area(), 1.f);
      }
    }
    statistics_.painted /= AreaOf(screen::Size());
  }

  static float AreaOf(Pixels size) { return static_cast<float>(size.x) * static_cast<float>(size.y); }
  /// Of what a camera with a clear paints into its target.
  static std::uint64_t LookOf(const Camera& camera, const Batcher::View& view) {
    const Pixels size = camera.PixelSize();
    std::uint64_t look = LookOf(*camera.clear);
    for (const int side : {size.x, size.y}) look = Batcher::MixedInto(look, static_cast<std::uint64_t>(side));
    for (const Batcher::Piece& piece : view.Pieces())
      look = Batcher::MixedInto(Batcher::MixedInto(look, piece.look), static_cast<std::uint64_t>(piece.batch));
    return look;
  }
  static std::uint64_t LookOf(Color clear) {
    std::uint64_t look = 0;
    for (const float channel : {clear.r, clear.g, clear.b, clear.a})
      look = Batcher::MixedInto(look, std::uint64_t{std::bit_cast<std::uint32_t>(channel)});
    return look;
  }

  Gpu gpu_;
  Painter painter_;
  std::vector<Ref<Camera>> cameras_;
  /// The object of the camera being painted and each above it, nearest first; none while no camera is.
  std::vector<Carrier> carriers_;
  std::vector<Turn> turns_;
  /// By each turn's age.
  std::vector<std::optional<Matrix>> carried_to_clip_;
  /// The screen's, from `PaintScreen` until the frame is drawn: they name views of the painter's batcher, which a
  /// target's paint clears, and so does a change of scenes, which forgets them too.
  std::vector<Pass> passes_;
  std::size_t pass_count_ = 0;
  /// Of the screen's passes, by each triangle of their views' pieces: made once, for the damage, the pixels painted
  /// and the device's scissors alike.
  std::vector<Gpu::Footprint::Triangle> triangles_;
  std::vector<std::uint32_t> starts_;
  Damage damage_;
  std::vector<TargetDrawn> targets_;
  Box whole_;
  DrawStatistics statistics_;
};

namespace {

struct Drawing {
  std::optional<Graphics> graphics;
  Event<Painter&> on_overlay;
  std::vector<Ref<Camera>> cameras;
};

PerRun<Drawing> drawing;

/// The part of drawing that the game can notice, which therefore runs in every frame.
void RunDrawPhase() {
  Camera::ListAll(drawing->cameras);
  for (const Ref<Camera>& camera : drawing->cameras) {
    if (camera->target && HasGraphics()) drawing->graphics->DrawIntoTarget(*camera);
    camera->on_drawn.RaiseGuarded("following a camera's drawing");
  }
  Renderer::RaiseViewEvents();
}

void ReleasePaintRoom() {
  if (Drawing* made = drawing.IfMade(); made && made->graphics) made->graphics->ReleasePaintRoom();
}

}  // namespace

void RegisterRender(Registry& registry) {
  registry.Add<Camera, Sprite, SpriteMask, Line, WorldText>();
  OnPhase(Phase::Draw) += &RunDrawPhase;
  scenes::OnReplaced() += &ReleasePaintRoom;
}

void StartGraphics() { drawing->graphics.emplace(); }

void StopGraphics() {
  if (Drawing* made = drawing.IfMade()) made->graphics.reset();
}

bool HasGraphics() { return drawing->graphics.has_value(); }

std::span<const Box> DrawFrame(bool kept) {
  return HasGraphics() ? drawing->graphics->DrawScreenIntoWindow(kept) : std::span<const Box>();
}

void ForgetWindowPicture() {
  if (HasGraphics()) drawing->graphics->ForgetWindow();
}

Bitmap CaptureFrame() {
  if (!HasGraphics()) return {};
  WritableTexture frame{Bitmap(screen::Size())};
  drawing->graphics->DrawScreenInto(frame);
  return frame.Read();
}

Bitmap ReadWindow() {
  if (!HasGraphics()) return {};
  return drawing->graphics->ReadWindow();
}

void WaitUntilDrawn() {
  if (HasGraphics()) drawing->graphics->WaitUntilDrawn();
}

Event<Painter&>& OnDrawOverlay() { return drawing->on_overlay; }

DrawStatistics LastDrawStatistics() { return HasGraphics() ? drawing->graphics->Statistics() : DrawStatistics{}; }

}  // namespace engine
