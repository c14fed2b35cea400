#pragma once

#include <limits>

#include "engine/core/run.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "game/shell/scenes_fwd.h"

namespace engine::ui {
class Image;
}

namespace QorStudio {

class MiniGameManager;

/// Runs a flight level: prepares its station, teaches and reminds the player, and holds the gauges.
class GameController final : public engine::Component {
 public:
  static inline engine::StaticRef<GameController> instance;

  static void Describe(engine::Fields<GameController>& fields);

  /// The host of this level's station.
  static engine::Ref<MiniGameManager> MiniGameStation() { return instance->m_MiniGameStation; }
  /// The puzzle that follows this level.
  static Qor::Scenes minigameScene() { return instance->m_MiniGameScene; }
  static engine::Ref<engine::ui::Image> PickedAnimalsFillIcon() { return instance->m_PickedAnimalsFillIcon; }
  static engine::Ref<engine::ui::Image> PickedWaterFillIcon() { return instance->m_PickedWaterFillIcon; }
  /// The water icon, into which drops fly.
  static engine::Ref<engine::Object> IconTransform() { return instance->m_IconTransform; }
  /// In terrain segments passed.
  static int Distance() { return instance->m_Distance; }
  static void SetDistance(int distance) { instance->m_Distance = distance; }

  static void ShowInGameUI() { instance->m_InGameUI->SetActive(true); }
  static void HiddeInGameUI() { instance->m_InGameUI->SetActive(false); }
  static void BlobIcon();
  /// Starts the wait for the next reminder afresh.
  static void PostponeReminder();

  /// Opens the Next popup, whose button leaves for the level's puzzle.
  static void OfferMinigame();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowHandTutorial();
  void OnIntroEnded();
  void ShowUI() { ShowInGameUI(); }
  void HideUI() { HiddeInGameUI(); }

  engine::Ref<MiniGameManager> m_MiniGameStation;
  engine::Picture m_StationSkySprite, m_StationMountainSprite, m_StationIslandSprite;
  engine::Color m_StationWaterColor;
  Qor::Scenes m_MiniGameScene{};
  Qor::Scenes m_MainScene{};
  engine::Ref<engine::Object> m_InGameUI;
  engine::Ref<engine::ui::Image> m_PickedAnimalsFillIcon, m_PickedWaterFillIcon;
  engine::Ref<engine::Object> m_IconTransform;
  int m_Distance = 0;
  /// Game time. It lies in the far future until the intro voice has ended.
  float m_LastTimeGetWaterOrAnimal = std::numeric_limits<float>::max();
};

/// Swells an icon for a moment, as something arrives in it.
void Blob(engine::Ref<engine::Object> icon);

}  // namespace QorStudio
