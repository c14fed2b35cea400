#include "engine/render/graphics.h"

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/scene/registry.h"

namespace engine {

/// Sorts the renderers for each view, and takes what they paint to the device.
class Graphics {
 public:
  /// Null is the window.
  void DrawScreen(Texture* target) {
    statistics_ = {};
    Camera::ListAll(cameras_);
    std::erase_if(cameras_, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    std::optional<Color> clear = kBlack;
    for (const Ref<Camera>& camera : cameras_) {
      Paint(*camera);
      Present(target, screen::Size(), camera->clear ? camera->clear->WithAlpha(1) : clear);
      clear.reset();
    }
    PaintOverlays();
    Present(target, screen::Size(), clear);
  }

  void DrawIntoTarget(const Camera& camera) {
    const DrawStatistics of_the_screen = statistics_;
    Paint(camera);
    Present(camera.target.get(), camera.PixelSize(), camera.clear);
    statistics_ = of_the_screen;
  }

  void WaitUntilDrawn() { gpu_.WaitUntilDrawn(); }
  const DrawStatistics& Statistics() const { return statistics_; }

 private:
  struct Turn {
    auto Key() const { return std::tie(layer, order, nearness, age); }

    SortingLayer layer;
    int order;
    double nearness;
    std::size_t age;
    const Renderer* renderer;
  };

  void Paint(const Camera& camera) {
    painter_.BeginView(camera.WorldToClip(), camera.PixelSize());
    PaintInOrder(camera.Forward(), [&](const Renderer& one) { return !one.IsOverlay() && one.IsDrawnBy(camera); });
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
    for (const Ref<Renderer>& renderer : Renderer::All()) {
      if (!renderer->IsRunning() || !chosen(*renderer)) continue;
      // Not measured from the camera, whose distance would swallow the smallest steps.
      const double nearness = -glm::dot(glm::dvec3(renderer->GetObject().Position()), glm::dvec3(forward));
      turns_.push_back({renderer->sorting_layer, renderer->order, std::isnan(nearness) ? 0 : nearness, turns_.size(),
                        renderer.Get()});
    }
    std::ranges::sort(turns_, {}, &Turn::Key);
    for (const Turn& turn : turns_) {
      if (!Guard("drawing", turn.renderer, [&] { PaintMasked(*turn.renderer); })) painter_.Unstage();
    }
  }

  void PaintMasked(const Renderer& renderer) {
    if (!renderer.masked) return Paint(renderer, nullptr);
    const SpriteMask* newest = nullptr;
    for (const Ref<SpriteMask>& mask : SpriteMask::All()) {
      if (!mask->IsRunning()) continue;
      newest = mask.Get();
      if (renderer.masked == MaskSide::Inside) Paint(renderer, newest);
    }
    if (renderer.masked == MaskSide::Outside) Paint(renderer, newest);
  }

  void Paint(const Renderer& renderer, const SpriteMask* mask) {
    painter_.BeginRenderer((mask ? mask->GetObject() : renderer.GetObject()).WorldMatrix(), renderer.material.Tint());
    if (mask) {
      painter_.PushMask(mask->picture, mask->LocalBounds(), *renderer.masked);
      painter_.SetTransform(renderer.GetObject().WorldMatrix());
    }
    painter_.SetBlend(renderer.material.blend);
    renderer.Draw(painter_);
  }

  void Present(Texture* target, Pixels size, std::optional<Color> clear) {
    Batcher& batcher = painter_.batcher_;
    if (!clear && batcher.Batches().empty()) return;
    batcher.Finish();
    gpu_.SetTarget(target, size);
    if (clear) gpu_.Clear(*clear);
    gpu_.Draw(batcher);
    statistics_.draw_calls += static_cast<int>(batcher.Batches().size());
    statistics_.triangles += static_cast<int>(batcher.Indices().size() / 3);
    statistics_.overdraw += painter_.painted_pixels_ / static_cast<float>(size.x * size.y);
  }

  Gpu gpu_;
  Painter painter_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Turn> turns_;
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

}  // namespace

void RegisterRender(Registry& registry) {
  registry.Add<Camera, Sprite, SpriteMask, Line, WorldText>();
  OnPhase(Phase::Draw) += &RunDrawPhase;
}

void StartGraphics() { drawing->graphics.emplace(); }

void StopGraphics() {
  if (Drawing* made = drawing.IfMade()) made->graphics.reset();
}

bool HasGraphics() { return drawing->graphics.has_value(); }

void DrawFrame() {
  if (HasGraphics()) drawing->graphics->DrawScreen(nullptr);
}

Bitmap CaptureFrame() {
  if (!HasGraphics()) return {};
  WritableTexture frame{Bitmap(screen::Size())};
  drawing->graphics->DrawScreen(&frame);
  return frame.Read();
}

void WaitUntilDrawn() {
  if (HasGraphics()) drawing->graphics->WaitUntilDrawn();
}

Event<Painter&>& OnDrawOverlay() { return drawing->on_overlay; }

DrawStatistics LastDrawStatistics() { return HasGraphics() ? drawing->graphics->Statistics() : DrawStatistics{}; }

}  // namespace engine
