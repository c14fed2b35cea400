#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rig;
namespace ui {
class Image;
}
}  // namespace engine

namespace AirGarage {

/// One card of the strip: an aircraft without its pilot, and a Play button that shows while the strip rests on it.
class GelicopterScript final : public engine::Component {
 public:
  static void Describe(engine::Fields<GelicopterScript>& fields);

  void ViewButtonPlay();
  void HideButtonPlay();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  engine::Ref<engine::ui::Image> m_ButtonPlay;
  int m_GelicopterIndex = 0;
  engine::Ref<engine::Rig> m_GelicopterColor;
  float m_TimeForViewButton = 0.05f;
};

}  // namespace AirGarage
