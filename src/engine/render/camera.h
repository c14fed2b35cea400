#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/project.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's z axis, whatever the object's scale. Everything here works from the moment it is loaded.
///
/// Screen points are pixels and viewport points 0 to 1, both from the bottom left. Their z is the distance in front of
/// the camera.
class Camera final : public Component {
 public:
  Camera();
  static void Describe(Fields<Camera>& fields);

  /// Of those that are on, `main` and without a target, the lowest in depth. Empty when there is none.
  static Ref<Camera> Main();
  /// Those that are on, in the order in which they draw.
  static std::vector<Ref<Camera>> All();
  /// The same, into a list whose memory is used again.
  static void ListAll(std::vector<Ref<Camera>>& cameras);

  /// Enabled on an active object, even if not yet awake.
  bool IsOn() const { return IsEnabled() && GetObject().IsActive(); }

  /// Of the screen or the target.
  Pixels PixelSize() const;
  float Aspect() const;
  /// How many times its `size` or `field_of_view` it sees in height: above 1 only on a screen narrower than
  /// `narrowest_view` of project.yaml, the narrowest shape that scenes are laid out for, so that it still sees that
  /// width whole. A camera with a target or a forced aspect always sees just its size; give one whose `size` a
  /// component already fits to the screen's width a forced aspect, or it is widened twice.
  float HeightStretch() const;
  /// Half of what it sees, `distance` in front of it.
  Vec2 HalfExtent(float distance = 0) const;
  /// The upright rectangle round what it sees of the world's plane at `z`.
  Box View(float z = 0) const;
  bool Sees(const Box& box, float z) const;

  Vec3 ViewportToWorld(Vec2 point, float distance = 0) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float distance = 0) const;
  Vec3 WorldToScreen(Vec3 point) const;
  /// The point of the world's plane at `z` that shows at `pixel`; also right for a perspective camera.
  Vec3 ScreenToPlane(Vec2 pixel, float z = 0) const;

  Vec3 Forward() const { return GetObject().Rotation() * Vec3{0, 0, 1}; }
  Matrix WorldToClip() const;
  /// From the space of its own object to clip space. What travels with the camera is drawn through this rather than
  /// through the world, so that it keeps its pixels to the last bit while the camera travels.
  Matrix OwnToClip() const;
  /// From the space of its own object to the one that it looks in, where it stands at the origin looking along z:
  /// the identity unless it or any above it is scaled.
  Matrix OwnToView() const;

  bool perspective = false;
  float size = 5;            ///< half the height that it sees without perspective
  float field_of_view = 60;  ///< degrees from bottom to top, with perspective
  float near = 0.3f, far = 1000;
  /// Width over height, in place of the screen's. The picture is stretched to fill the screen all the same.
  std::optional<float> forced_aspect;
  /// Higher ones draw later.
  float depth = 0;
  LayerMask layers = LayerMask::All();
  /// None leaves what is there.
  std::optional<Color> clear = kBlack;
  bool main = true;
  /// Drawn into instead of the screen. In files, `target_size` makes one.
  std::shared_ptr<WritableTexture> target;

  /// Every frame in which it is on, with or without graphics; by then its target holds this frame.
  Event<> on_drawn;

 private:
  void OnLoaded() override;
  /// From the space that it looks in, with its object's place and turn taken away, to clip space.
  Matrix Projection() const;

  std::optional<Vec2> target_size_;
};

}  // namespace engine
