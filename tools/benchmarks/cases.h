#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace benchmarks {

struct Case {
  std::string_view name;
  /// Fills the empty scene, whose camera sees 5 units up and down, with things that keep moving by themselves.
  void (*set_up)();
};

void MovingSprites();
void ManyParticles();
void ManyColliders();
/// 1,000 live tweens, 30 rigs and 2,000 particles.
void BusyStage();

/// Prints what each drawing program costs a pixel of a screen of `size`, drawn in software into an unseen window, or
/// into one on the display where `seen`.
void PixelCosts(engine::Pixels size, bool seen);
/// Prints what a draw call of a batch costs beside its pixels, for batches of a few sizes, at `size`.
void CallCosts(engine::Pixels size);

inline constexpr Case kCases[] = {
    {"2000-sprites", MovingSprites},
    {"2000-particles", ManyParticles},
    {"200-moving-colliders", ManyColliders},
    {"tweens-rigs-particles", BusyStage},
};

}  // namespace benchmarks
