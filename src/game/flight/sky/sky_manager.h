#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace QorStudio {

/// Fades through the skies that are its children, round and round.
class SkyManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<SkyManager>& fields);

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  engine::Routine Cycle();
  /// Shows that sky behind the next, and answers with the next.
  engine::Ref<engine::Sprite> SetState(int id);

  float m_StateTime = 10;           // real seconds for one fade
  float m_UpdateSmoothness = 0.1f;  // seconds of game time between its steps
  std::vector<engine::Ref<engine::Sprite>> m_SkySprites;
  int m_CurrentState = -1;
};

}  // namespace QorStudio
