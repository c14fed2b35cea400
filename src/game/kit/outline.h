#pragma once

#include "engine/scene/component.h"

/// Draws a line round the sprite beside it, while code wants one. Its first frame switches the line off.
class Outline final : public engine::Component {
 public:
  static void Describe(engine::Fields<Outline>& fields);

  void Enable();
  void Disable();

  engine::Color color;      ///< "_Color" in files
  float outLineSpread = 0;  ///< "_OutLineSpread"; 0.005 is 10 pixels of the drawing

 private:
  void OnFirstFrame() override { Disable(); }
  void OnFrame() override;
  void OnDisable() override;

  bool _isEnabled = false;
};

/// The same, but on whenever it is enabled.
/// No shipped scene places it.
class outline_res final : public engine::Component {
 public:
  static void Describe(engine::Fields<outline_res>& fields);

  void SetActive(bool on) { isEnable = on; }
  /// With 8 bits to a channel.
  engine::Color GetColor() const;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  engine::Color color;
  bool isEnable = false;
  float outlineSize = 0.0013f;
};
