#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Qor {

/// Corrects the size of its object's camera for the shape of the screen, once, on waking.
/// No shipped scene places it.
class SmartAspectRatio final : public engine::Component {
 public:
  struct Aspect {
    static void Describe(engine::Fields<Aspect>& fields);

    int x = 16, y = 9;
    /// 0 keeps the designed height, 2 the designed width, and 1 goes half way.
    float type = 0;
  };

  static void Describe(engine::Fields<SmartAspectRatio>& fields);

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

 private:
  void OnWake() override;

  int defaultAspectX = 16, defaultAspectY = 9;
  /// From the widest down; the first that is no wider than the screen counts.
  std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                              {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace Qor
