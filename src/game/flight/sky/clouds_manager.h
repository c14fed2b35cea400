#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace QorStudio {

class CloudsManager;
class GlobalColor;
class SpriteRendererAlphaColorObject;

class Sun final : public engine::Component {
 public:
  void Init(engine::Ref<CloudsManager> cloudManager) { m_CloudManager = cloudManager; }

 private:
  engine::Ref<CloudsManager> m_CloudManager;
};

/// Drifts its children across the view, and chooses how far the sun has faded.
class CloudsManager final : public engine::Component {
 public:
  /// The darkest state, which is an eclipse.
  static constexpr int SUN_HIT_COUNT = 4;

  using SolarEclipseDelegate = engine::Callback<bool>;

  static void Describe(engine::Fields<CloudsManager>& fields);

  /// After every `SetSunFade`, with whether the sun is now eclipsed.
  static engine::Event<bool>& OnSolarEclipsed();

  void SetSunFade(int value);
  int sunHitCount() const { return engine::Clamp(m_SunHitCount, 0, SUN_HIT_COUNT); }

 private:
  void OnWake() override;
  void OnEnable() override { SetSunFade(0); }
  void OnFrame() override;

  float m_MinY = 0, m_MaxY = 0;
  engine::Ref<engine::Object> m_RightBorder;
  engine::Ref<Sun> m_Sun;
  std::vector<engine::Ref<engine::Object>> m_Clouds;
  std::vector<float> m_CloudsSpeed;  // world units a second
  engine::Ref<GlobalColor> m_GlobalColor;
  // One of each for every state.
  std::vector<engine::Color> m_ColorStates;
  std::vector<float> m_AlphaStates;
  engine::Ref<SpriteRendererAlphaColorObject> m_FadeBackground;
  engine::Ref<engine::Camera> selectedCamera;
  int m_SunHitCount = 0;
};

}  // namespace QorStudio
