#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Deepmora::QorStudio {

/// Drifts its children across the sky. One that passes the border starts over from beyond the other side.
class CloudsManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<CloudsManager>& fields);

  float GetBasePosition() const;
  /// Whether that local x is past the border.
  bool CheckPosition(float position) const;

 private:
  void OnWake() override;
  void OnPhysicsStep() override;

  float RandomSpeed() const;
  void StartOver(std::size_t cloud);

  float m_MinY = -1, m_MaxY = 1;
  float m_MinSpeed = 0.3f, m_MaxSpeed = 0.8f;
  float m_MinSize = 0.8f, m_MaxSize = 1.4f;
  float m_SideBorder = 0;
  int m_Direction = 1;  // 1 is to the right
  float m_SpawnOffset = 3;
  float m_BasePosition = 0;
  std::vector<engine::Ref<engine::Object>> m_Clouds;
  std::vector<float> m_CloudsSpeed;
};

}  // namespace Deepmora::QorStudio
