#pragma once

#include <vector>

#include "engine/core/run.h"
#include "game/carservice/masks/dust_mask.h"
#include "game/firebrigade/input_base.h"

/// Dust over the whole screen. It takes no touches and has no fade, so it never comes to be shown.
/// No shipped scene places it.
class MaskCamera final : public InputBase, public DustMask {
 public:
  static inline engine::StaticRef<MaskCamera> Instance;

  MaskCamera();
  static void Describe(engine::Fields<MaskCamera>& fields) { DescribeMask(fields); }

  void Init();
  void Process() {}

 private:
  void OnWake() override;
};

/// A level that consists of a `MaskCamera`.
/// No shipped scene places it.
class Cleaning final : public engine::Component {
 public:
  static inline engine::StaticRef<Cleaning> Instance;

  static void Describe(engine::Fields<Cleaning>& fields) { fields.Add("levelSprite", &Cleaning::levelSprite); }

  /// Leaves time for a party before `finish`.
  void Animating();
  void NextLevel() {}

  int level = 0;
  bool finish = false;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<engine::Picture> levelSprite;
  bool animating = false;
};
