#pragma once

#include "engine/scene/component.h"

namespace QorStudio {

/// Stretches its object's sprite over the main camera's view as it wakes, and then removes itself.
/// No shipped scene places it.
class SpriteFullScreen final : public engine::Component {
 public:
  static void Describe(engine::Fields<SpriteFullScreen>& fields);

 private:
  void OnWake() override;

  bool m_ScaleX = false;
  bool m_ScaleY = false;
};

}  // namespace QorStudio
