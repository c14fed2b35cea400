#pragma once

#include "engine/render/camera.h"

namespace Qor {

/// Pins its object, once, to an edge or the middle of the camera's view.
class Alignment final : public engine::Component {
 public:
  /// With `centerRelative` the offset is a share of the way from the middle to the edge; otherwise it is in world
  /// units.
  ENGINE_MEMBER_ENUM(vAlignment, int, none, top, center, bottom, centerRelative);
  ENGINE_MEMBER_ENUM(hAlignment, int, none, left, center, right, centerRelative);

  static void Describe(engine::Fields<Alignment>& fields);

  static engine::Vec3 CalculatePosition(engine::Vec3 current, const engine::Camera& camera, hAlignment horizontal,
                                        vAlignment vertical, float xOffset, float yOffset);
  /// The offsets that would put an object at `position`.
  static engine::Vec2 CalculateOffsetForPosition(engine::Vec3 position, const engine::Camera& camera,
                                                 hAlignment horizontal, vAlignment vertical);

  void SetAlignment();
  /// Stores the offsets of its present place under its present rules, and then makes both rules `centerRelative`.
  void GetRelativePosition();

  /// On waking; otherwise at its first frame.
  bool awakeApply = true;
  /// `centerRelative` on both axes, whatever the rules say.
  bool relative = false;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0, yOffset = 0;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

/// The same for the part of the screen that no notch covers.
/// No shipped scene places it.
class SafeAreaAlignment final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(vAlignment, int, none, top, center, bottom);
  ENGINE_MEMBER_ENUM(hAlignment, int, none, left, center, right);

  static void Describe(engine::Fields<SafeAreaAlignment>& fields);

  static engine::Vec3 CalculatePosition(engine::Vec3 current, const engine::Camera& camera, hAlignment horizontal,
                                        vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
  /// Always against the whole screen.
  static engine::Vec2 CalculateOffsetForPosition(engine::Vec3 position, const engine::Camera& camera,
                                                 hAlignment horizontal, vAlignment vertical);

  void SetAlignment();

  bool awakeApply = true;
  /// When false it uses the whole screen.
  bool relativeSafeArea = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0, yOffset = 0;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace Qor
