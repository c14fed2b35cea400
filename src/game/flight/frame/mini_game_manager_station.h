#pragma once

#include <vector>

#include "engine/scene/spare_template.h"
#include "game/flight/frame/mini_game_manager.h"

namespace QorStudio {

class Player;

/// A flight level's host of the station. It makes the chosen aircraft, and flies it off before the station shows.
class MiniGameManagerStation final : public MiniGameManager {
 public:
  static void Describe(engine::Fields<MiniGameManagerStation>& fields);

  void OpenScene() override;
  void CloseScene() override;

 private:
  void OnWake() override;

  void ShowStation();
  void ShowFlight();

  engine::Ref<engine::Object> m_LeftBorder;
  engine::Ref<engine::Object> m_StartPosition;
  engine::Ref<Player> m_Player;
  /// Templates, in the order of `TransportManager::Transports`.
  std::vector<engine::SpareTemplate<Player>> m_AllPlayers;
};

/// A host that only fades from one scene to the other.
/// No shipped scene places it.
class MiniGameManagerMain final : public MiniGameManager {
 public:
  static void Describe(engine::Fields<MiniGameManagerMain>& fields);

  void OpenScene() override;
  void CloseScene() override;

 private:
  engine::Ref<Player> m_Player;
};

}  // namespace QorStudio
