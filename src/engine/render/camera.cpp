/*
 * Picks the cameras that are on, puts them in drawing order, and converts points between screen,
 * viewport and world. The conversions rest on `HalfExtent`, and `Projection` widens its view by
 * the same `HeightStretch`, so a point found from a pixel is the one drawn there. They use the
 * object's position and rotation but not its scale; only the matrices from the object's own space
 * take scale in.
 */
#include "engine/render/camera.h"

#include <optional>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

PerRun<Roster<Camera>> roster;

/// Width over height; 0 lets every camera see the screen's shape.
struct NarrowestView {
  NarrowestView() {
    const Node* node = Project().Find("narrowest_view");
    // Without the setting `aspect` stays 0, and the `max` in `HeightStretch` then always yields 1.
    if (!node) return;
    const auto shape = Reader().Read<Vec2>(*node);
    if (shape.x <= 0 || shape.y <= 0)
      node->Fail("give the narrowest view as a width and a height above 0, like [4, 3]");
    aspect = shape.x / shape.y;
  }

  float aspect = 0;
};

PerRun<NarrowestView> narrowest_view;

bool DrawsEarlier(const Ref<Camera>& a, const Ref<Camera>& b) {
  // The id settles equal depths, so the order does not depend on that of the roster.
  return std::pair(a->depth, a->Id()) < std::pair(b->depth, b->Id());
}

/// Where neither `own` nor any above it is scaled, its space is the one that a camera there looks in, and there is
/// none; otherwise that space is stretched, or skewed, even where the scales multiply to 1, as under a turn they need
/// not cancel, by its world matrix without the place.
std::optional<Matrix> StretchOf(const Object& own) {
  bool unscaled = own.LocalScale() == Vec3{1};
  for (Ref<Object> above = own.Parent(); above && unscaled; above = above->Parent())
    unscaled = above->LocalScale() == Vec3{1};
  if (unscaled) return std::nullopt;
  Matrix stretch = own.WorldMatrix();
  // The fourth column holds the translation; only turn, scale and skew are kept.
  stretch[3] = {0, 0, 0, 1};
  return stretch;
}

}  // namespace

Camera::Camera() {
  roster->Add(this);
  (void)narrowest_view->aspect;  // a mistake in project.yaml shows when the first camera loads
}

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("perspective", &Camera::perspective);
  fields.Add("size", &Camera::size);
  fields.Add("field_of_view", &Camera::field_of_view);
  fields.Add("near", &Camera::near);
  fields.Add("far", &Camera::far);
  fields.Add("forced_aspect", &Camera::forced_aspect);
  fields.Add("depth", &Camera::depth);
  fields.Add("layers", &Camera::layers);
  fields.Add("clear", &Camera::clear);
  fields.Add("main", &Camera::main);
  fields.Add("target_size", &Camera::target_size_);
}

void Camera::OnLoaded() {
  if (!target_size_) return;
  // Clamping changes any value out of range, so the comparison tests both sides at once.
  if (*target_size_ != glm::clamp(*target_size_, 1.f, 4096.f)) throw std::invalid_argument("target_size is 1 to 4096");
  target = std::make_shared<WritableTexture>(Bitmap(Pixels(*target_size_)));
}

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  for (const Ref<Camera>& camera : roster->Living()) {
    if (camera->main && !camera->target && camera->IsOn() && (!first || DrawsEarlier(camera, first))) first = camera;
  }
  return first;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  ListAll(cameras);
  return cameras;
}

void Camera::ListAll(std::vector<Ref<Camera>>& cameras) {
  cameras.clear();
  std::ranges::copy_if(roster->Living(), std::back_inserter(cameras),
                       [](const auto& camera) { return camera->IsOn(); });
  std::ranges::sort(cameras, DrawsEarlier);
}

Pixels Camera::PixelSize() const { return target ? target->Size() : screen::Size(); }

float Camera::Aspect() const {
  const Vec2 pixels(PixelSize());
  return forced_aspect.value_or(pixels.x / pixels.y);
}

float Camera::HeightStretch() const {
  if (target || forced_aspect) return 1;
  // With a narrowest view of [4, 3] and a square screen this is 1.33: a `size` of 5 then sees 6.67
  // up and 6.67 across from the middle, as wide as at 4 to 3.
  return std::max(1.f, narrowest_view->aspect / Aspect());
}

Vec2 Camera::HalfExtent(float distance) const {
  // In perspective the extent grows with distance: 60 degrees at 10 gives 10 * tan(30°) = 5.77. At
  // distance 0 it is nothing, so every pixel's ray starts at the camera. Without perspective the
  // distance plays no part.
  const float height = perspective ? distance * std::tan(glm::radians(field_of_view) / 2) : size;
  return Vec2{Aspect(), 1} * height * HeightStretch();
}

Box Camera::View(float z) const {
  const Vec2 pixels(PixelSize());
  const Vec2 first(ScreenToPlane({0, 0}, z));
  Box view{first, first};
  // All four corners are needed, as under a turned camera any of them may be the outermost.
  for (const Vec2& corner : {Vec2{pixels.x, 0}, Vec2{0, pixels.y}, pixels}) {
    const Vec2 point(ScreenToPlane(corner, z));
    view = {glm::min(view.min, point), glm::max(view.max, point)};
  }
  return view;
}

bool Camera::Sees(const Box& box, float z) const {
  // The box's centre alone decides whether it lies between `near` and `far`.
  const float distance = WorldToViewport({box.Center(), z}).z;
  return distance >= near && distance <= far && View(z).Overlaps(box);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
  return GetObject().Position() + GetObject().Rotation() * Vec3((point * 2.f - 1.f) * HalfExtent(distance), distance);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // The conjugate of a unit quaternion is its inverse, so this undoes the camera's turn.
  const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
  const Vec2 half = HalfExtent(seen.z);
  // At distance 0 a perspective camera has no extent to divide by, and the point counts as the
  // middle of the view.
  return {half.y == 0 ? Vec2(0.5f) : (Vec2(seen) / half + 1.f) / 2.f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
  return ViewportToWorld(pixel / Vec2(PixelSize()), distance);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Vec2(PixelSize()), 1); }

Vec3 Camera::ScreenToPlane(Vec2 pixel, float z) const {
  const Vec3 start = ScreenToWorld(pixel, 0);
  const Vec3 step = ScreenToWorld(pixel, 1) - start;
  // Follows the pixel's ray to the plane: from z = -10 with a step of 1 in z, the plane at 0 is 10
  // steps away. A ray that runs level with the plane has no such point and gives its start.
  return step.z == 0 ? start : Vec3(Vec2(start) + Vec2(step) * ((z - start.z) / step.z), z);
}

Matrix Camera::Projection() const {
  const Vec2 half = HalfExtent();
  // The stretch multiplies the tangent, not the angle, to agree with `HalfExtent`: 60 degrees
  // stretched by 1.33 become 75.2, not 80.
  const float fov = 2 * std::atan(std::tan(glm::radians(field_of_view) / 2) * HeightStretch());
  return perspective ? glm::perspectiveLH_NO(fov, Aspect(), near, far)
                     : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Matrix Camera::WorldToClip() const {
  // `glm::translate` multiplies on the right, so a point is first moved by the camera's position,
  // then turned, then projected.
  return glm::translate(Projection() * glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Matrix Camera::OwnToClip() const {
  const std::optional<Matrix> stretch = StretchOf(GetObject());
  // Without scale the object's turn and the camera's inverse turn cancel; leaving both out avoids
  // their rounding.
  if (!stretch) return Projection();
  return Projection() * glm::mat4_cast(glm::conjugate(GetObject().Rotation())) * *stretch;
}

Matrix Camera::OwnToView() const {
  const std::optional<Matrix> stretch = StretchOf(GetObject());
  if (!stretch) return Matrix(1);
  // `stretch` still contains the object's turn; the conjugate takes it away and leaves scale and
  // skew. `OwnToClip` is this same matrix with `Projection` applied after it, so the two must
  // change together.
  return glm::mat4_cast(glm::conjugate(GetObject().Rotation())) * *stretch;
}

}  // namespace engine
