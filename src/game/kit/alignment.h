#pragma once

#include "engine/scene/component.h"

/// Pins its object to the edges that `GetScreen` measures. An offset is added on a `none` axis too, each time.
class Alignment final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(vAlignment, int, none, top, center, bottom);
  ENGINE_MEMBER_ENUM(hAlignment, int, none, left, center, right);

  static void Describe(engine::Fields<Alignment>& fields);

  void SetAlignment();

 private:
  void OnEnable() override { SetAlignment(); }
  void OnFrame() override;
  /// The x that it aligns to, between the given edges of what it measures from.
  float BaseX(float left, float right) const;
  float BaseY(float bottom, float top) const;

  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;  // world units
  float yOffset = 0;
  bool isUpdate = false;
  /// Measures from the part of the screen that no camera cut-out covers, as the controls of a canvas's "Safe" do.
  bool safeArea = false;
};
