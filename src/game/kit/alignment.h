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
  float BaseX() const;
  float BaseY() const;

  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;  // world units
  float yOffset = 0;
  bool isUpdate = false;
};
