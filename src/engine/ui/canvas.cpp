/*
 * Keeps a list of the running canvases, fits the outermost ones to the screen, and finds the
 * graphic under a point. Enabling a canvas lists and fits it, and disabling takes it off the list.
 * The list refits its canvases in the layout phase and on every resize. Space, camera and
 * reference size are read from the outermost canvas, while layer and order are each canvas's own.
 * Painting and the search for a touched graphic are handed to the walks in canvas_tree.
 */
#include "engine/ui/canvas.h"

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/input/picking.h"
#include "engine/ui/canvas_tree.h"

namespace engine::ui {
namespace {

/// The canvases that are running.
class Canvases final : public Tracked, public HitSource {
 public:
  Canvases() {
    picking::AddSource(HitLayer::Ui, this);
    OnPhase(Phase::Layout) += {this, &Canvases::Fit};
    screen::OnResize() += {this, &Canvases::Fit};
  }

  std::vector<Ref<Canvas>> running;

 private:
  /// Larger for what is drawn later.
  static auto Turn(const Canvas& canvas) {
    // Tuples compare from left to right, so having no camera outweighs everything else. Nearness
    // is negated: canvases 5 and 10 along the camera's forward give -5 and -10, and the one at 5
    // counts as later. The id settles ties.
    const Ref<Camera> camera = canvas.GetCamera();
    const float nearness = camera ? -glm::dot(canvas.GetObject().Position(), camera->Forward()) : 0;
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sorting_layer, canvas.order, nearness, canvas.Id());
  }

  std::optional<Ref<Object>> HitAt(Vec2 point) override {
    std::optional<Ref<Object>> hit;
    const Canvas* front = nullptr;
    for (const Ref<Canvas>& canvas : running) {
      // A canvas behind the best hit so far cannot win, so its tree is not searched. One without a
      // hit never becomes the front, and so does not hide those behind it.
      if (front && Turn(*canvas) < Turn(*front)) continue;
      if (const Ref<Object> object = canvas->GraphicAt(point)) {
        hit = object;
        front = canvas.Get();
      }
    }
    return hit;
  }

  // By index, since a listener to a rectangle's size may switch canvases on and off.
  void Fit() {
    for (std::size_t i = 0; i < running.size(); ++i) running[i]->Fit();
  }
};

PerRun<Canvases> canvases;

/// Leaves an object that is already there alone, which spares its whole tree the recalculation.
void Put(Object& object, Vec3 position, Vec3 angles, Vec2 scale) {
  if (const Ref<Object> parent = object.Parent()) {
    const Vec2 above(parent->Scale());
    // The wanted scale is the world's: 0.02 under a parent of scale 2 becomes 0.01. A parent
    // flattened to 0 is left out, as it would divide by zero.
    if (above.x != 0 && above.y != 0) scale /= above;
    position = parent->ToLocal(position);
  }
  const Vec3 local_scale{scale, scale.y};
  if (object.LocalScale() != local_scale) object.SetLocalScale(local_scale);
  if (object.Angles() != angles) object.SetAngles(angles);
  if (object.LocalPosition() != position) object.SetLocalPosition(position);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Inherit<Renderer>();
  fields.WakeFirst();
  fields.Add("space", &Canvas::space);
  fields.Add("camera", &Canvas::camera);
  fields.Add("distance", &Canvas::distance);
  fields.Add("reference", &Canvas::reference_);
}

Ref<Canvas> Canvas::Of(const Object& object) {
  // Asks the parents first, so an object's own canvas counts only when there is none above.
  const Ref<Object> parent = object.Parent();
  const Ref<Canvas> outer = parent ? Of(*parent) : nullptr;
  return outer ? outer : object.Get<Canvas>();
}

void Canvas::OnLoaded() {
  if (reference_.x <= 0 || reference_.y <= 0) throw std::invalid_argument("a canvas's reference size must be above 0");
  rect_ = Rect::Of(GetObject());
  if (CoversScreen()) FitSize();
}

void Canvas::OnEnable() {
  canvases->running.emplace_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(canvases->running, this); }

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& outermost = Outermost();
  // An overlay ignores a camera that is set. With any other space an empty result means that there
  // is no main camera either.
  if (outermost.space == Space::Overlay) return {};
  return outermost.camera ? outermost.camera : Camera::Main();
}

void Canvas::SetReference(Vec2 reference) {
  reference_ = reference;
  Fit();
}

float Canvas::PixelScale() const { return screen::ScaleToShow(Outermost().reference_); }

void Canvas::FitSize() {
  if (PixelScale() <= 0) return;
  // At a pixel scale of 2, a screen of 1000 by 600 pixels gives a rectangle of 500 by 300 units.
  const Vec2 size = Vec2(screen::Size()) / PixelScale();
  if (rect_->OwnSize() != size) rect_->SetOwnSize(size);
}

void Canvas::Fit() {
  if (!CoversScreen() || PixelScale() <= 0) return;
  if (const Ref<Camera> eye = GetCamera()) {
    // World units to one canvas unit. With a half height of 5 at that distance, 1000 pixels of
    // height and a pixel scale of 2, this is 0.02, so the 500 units of the rectangle's height span
    // the view's 10.
    const Vec2 scale = 2.f * eye->HalfExtent(distance) * PixelScale() / Vec2(screen::Size());
    // The pivot goes to the same share of the view as it has of the rectangle, so any pivot leaves
    // the view covered.
    Put(GetObject(), eye->ViewportToWorld(rect_->Pivot(), distance), eye->GetObject().Angles(), scale);
  } else {
    Put(GetObject(), {Vec2(screen::Size()) * rect_->Pivot(), 0}, {}, Vec2{PixelScale()});
  }
  FitSize();
}

Vec3 Canvas::ScreenToPlane(Vec2 pixel, float z) const {
  const Ref<Camera> eye = GetCamera();
  return eye ? eye->ScreenToPlane(pixel, z) : Vec3{pixel, z};
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Ref<Camera> eye = GetCamera();
  return Vec2(eye ? eye->WorldToScreen(point) : point);
}

bool Canvas::IsDrawnBy(const Camera& other) const {
  // An overlay has no camera, and an empty reference equals no camera's address, so no camera
  // draws it.
  return Outermost().space == Space::World ? Renderer::IsDrawnBy(other) : GetCamera() == &other;
}

Ref<Object> Canvas::GraphicAt(Vec2 pixel) const {
  const Ref<Camera> eye = GetCamera();
  const bool seen = eye ? eye->IsOn() && IsDrawnBy(*eye) : IsOverlay();
  return seen ? FindInTree(*this, pixel) : nullptr;
}

void Canvas::Draw(Painter& painter) const { PaintTree(*this, painter); }

}  // namespace engine::ui
