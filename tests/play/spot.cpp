/*
 * Finds where on the screen a finger should go for a pixel, a world point or an object. `Locate`
 * works out the pixel anew at each call, so a spot follows what moves; `Middle` adds the demand
 * that it is on the screen, and `Grip` searches around it for a point where picking really hits
 * the object. A spot given by name looks up its object each time through `FindActive`.
 */
#include "tests/play/spot.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/input/picking.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace play {
namespace {

using namespace engine;

// With a gap of 1% of the screen's height, the 24 rings reach out to 24% of it.
constexpr int kSearchRings = 24;
constexpr float kRingGapOfScreen = 0.01f;

bool OnScreen(Vec2 pixel) { return Box{{}, Vec2(screen::Size())}.Contains(pixel); }

// Matches from the end, one parent per step: "Won/Next" needs an object "Next" whose direct parent
// is "Won". Ancestors above the first part of the path are not looked at.
bool PathEndsWith(const Object& object, std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.Name() == path;
  return object.Name() == path.substr(slash + 1) && object.Parent() &&
         PathEndsWith(*object.Parent(), path.substr(0, slash));
}

// The main camera wins if it shows the layer. Of the others, a camera with a target is passed
// over. Empty when none shows the layer.
Ref<Camera> CameraThatShows(int layer) {
  if (const Ref<Camera> main = Camera::Main(); main && main->layers.Contains(layer)) return main;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->target && camera->layers.Contains(layer)) return camera;
  }
  return {};
}

std::optional<Vec2> Project(const Ref<Camera>& camera, Vec3 point) {
  return camera ? std::optional(Vec2(camera->WorldToScreen(point))) : std::nullopt;
}

// The cases go from the most exact to the most general: the object's own rectangle, its canvas,
// then a camera. A collider may sit off its object's position, so the middle of its bounds is
// preferred, with the depth still taken from the object.
std::optional<Vec2> MiddleOf(const Object& object) {
  if (const Ref<ui::Rect> rect = object.Get<ui::Rect>()) return rect->LocalToScreen(rect->LocalBox().Center());
  if (const Ref<ui::Canvas> canvas = ui::Canvas::Of(object)) return canvas->WorldToScreen(object.Position());
  const Ref<Collider> collider = object.Get<Collider>();
  const Vec2 middle = collider ? collider->Bounds().Center() : object.XY();
  return Project(CameraThatShows(object.Layer()), {middle, object.Position().z});
}

// A hit on something within the object counts as well, such as a label inside a button. Pixels off
// the screen are never picked.
bool Reaches(Vec2 pixel, const Object& object) {
  const std::optional<Hit> hit = OnScreen(pixel) ? picking::At(pixel) : std::nullopt;
  return hit && hit->object && hit->object->IsWithin(object);
}

}  // namespace

Ref<Object> FindActive(std::string_view path) {
  for (const Ref<Object>& object : ActiveObjects()) {
    if (PathEndsWith(*object, path)) return object;
  }
  return {};
}

Vec2 Spot::Middle() const {
  const std::optional<Vec2> pixel = Locate();
  if (!pixel) throw Stuck(fmt::format("{} is not there, or no camera shows it", Label()));
  if (!OnScreen(*pixel)) {
    throw Stuck(fmt::format("{} is off the screen, at ({:.0f}, {:.0f}) of {}x{}", Label(), pixel->x, pixel->y,
                            screen::Width(), screen::Height()));
  }
  return *pixel;
}

Vec2 Spot::Grip() const {
  const Vec2 middle = Middle();
  const Ref<Object> object = FindObject();
  // A pixel or a world point has no object to be covered, so its middle is the answer.
  if (!object) return middle;
  if (!object->IsActive()) throw Stuck(fmt::format("{} is hidden", Label()));
  for (int ring = 0; ring <= kSearchRings; ++ring) {
    const float radius = static_cast<float>(ring * screen::Height()) * kRingGapOfScreen;
    // Ring 0 is the middle itself, and each further ring has 4 more points than the one before. At
    // a height of 1080, ring 1 has 4 points at 10.8 pixels and ring 2 has 8 at 21.6. Going
    // outwards makes the first hit the nearest, to within a ring.
    const int points = std::max(1, 4 * ring);
    for (int i = 0; i < points; ++i) {
      const Vec2 pixel = middle + radius * DirectionOf(360.f * static_cast<float>(i) / static_cast<float>(points));
      if (Reaches(pixel, *object)) return pixel;
    }
  }
  return middle;  // some things are not picked, but measure their own distance to the finger
}

bool Spot::IsOnScreen() const {
  const std::optional<Vec2> pixel = Locate();
  const Ref<Object> object = FindObject();
  // For a bare point there is no object to ask. A name that matches nothing has no pixel either,
  // so it answers false.
  return pixel && OnScreen(*pixel) && (!object || object->IsActive());
}

Ref<Object> Spot::FindObject() const {
  if (const auto* path = std::get_if<std::string>(&place_)) return FindActive(*path);
  // A spot that holds a point yields null here, which callers take to mean that there is no
  // object.
  const auto* object = std::get_if<Ref<Object>>(&place_);
  return object ? *object : nullptr;
}

std::optional<Vec2> Spot::Locate() const {
  if (const auto* pixel = std::get_if<Vec2>(&place_)) return *pixel;
  // World points lie at depth 0 and go through the main camera, while an object's camera is chosen
  // by its layer.
  if (const auto* world = std::get_if<InWorld>(&place_)) return Project(Camera::Main(), {world->point, 0});
  const Ref<Object> object = FindObject();
  return object ? MiddleOf(*object) : std::nullopt;
}

std::string Spot::Label() const {
  if (const Ref<Object> object = FindObject()) return object->Label();
  if (const auto* path = std::get_if<std::string>(&place_)) return fmt::format("\"{}\"", *path);
  return std::holds_alternative<Ref<Object>>(place_) ? "the object" : "the point";
}

}  // namespace play
