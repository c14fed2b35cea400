#pragma once

#include <array>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/spare_template.h"
#include "engine/ui/pointer.h"
#include "game/flight/frame/mini_game.h"
#include "game/shell/scenes_fwd.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace QorStudio {

class PlayerStation;
class StationAnimal;

/// Where the rescued animals are set down: each tap drops one by parachute, and each that meets the platform earns
/// water. It lies hidden beside the flight level until the basket is full.
class MiniGameStation final : public MiniGame {
 public:
  static constexpr int kAnimals = 6;

  static inline engine::StaticRef<MiniGameStation> instance;

  static void Describe(engine::Fields<MiniGameStation>& fields);

  /// Takes "sky", "mountains", "island", "water_color" and "scene" from the flight level.
  void Init(engine::Ref<MiniGameManager> currentManager, const Params& parameters = {}) override;
  void Open() override;
  void Close() override;

  static Qor::Scenes mainScene() { return instance->m_MainScene; }
  /// The advice for a miss has been given.
  static bool isHelped() { return instance->m_IsHelped; }
  static void SetIsHelped(bool helped) { instance->m_IsHelped = helped; }

  static void SpawnCharacter();
  void SpawnCharacterButton() { SpawnCharacter(); }
  /// An animal has come down, on the platform or in the water.
  static void CharacterBased() { ++instance->m_CreatedCharactersCount; }
  static bool IsFinished() { return instance->m_CreatedCharactersCount == kAnimals; }
  /// Leads, by the popup, to the level's puzzle.
  static void CloseStation();

  /// It flies to the gauge and becomes water there. Nothing happens while all the stars are under way.
  static void SpawnStar(engine::Vec3 position);
  static void BlobIcon();

  void OnSolarEclipsed(bool isEclipsed);

 private:
  void OnWake() override;
  void OnEnable() override;

  void CollectStar(engine::Object& star);
  void ShowWater();

  engine::Ref<StationAnimal> m_CharacterPrefab;
  engine::Ref<engine::Object> m_CharacterContainer;
  engine::Ref<PlayerStation> m_StationPlayer;
  engine::Ref<engine::Object> m_StationPlayerStartPosition;
  /// Templates, in the order of `TransportManager::Transports`.
  std::vector<engine::SpareTemplate<PlayerStation>> m_PlayersGO;
  engine::Ref<engine::Object> m_StationClick;
  engine::Ref<engine::Sprite> m_SkySpriteRenderer, m_MountainsSpriteRenderer, m_IslandSpriteRenderer;
  std::vector<engine::Ref<engine::Sprite>> m_WaterSprites;
  std::array<engine::Ref<StationAnimal>, kAnimals> m_StationCharacters;
  std::vector<engine::Ref<engine::Object>> m_SunEclipseObjects;
  Qor::Scenes m_MainScene{};
  engine::Ref<engine::Object> m_StarIcon;
  std::vector<engine::Ref<engine::Object>> m_Stars;
  engine::Ref<engine::ui::Image> m_StarsFillImage;
  /// Those that have come down.
  /// Of the animals brought in the basket, in the order in which they are dropped.
  std::vector<std::string> m_RescuedSkins;
  int m_CreatedCharactersCount = 0;
  bool m_IsHelped = false;
};

/// The area in which a tap drops an animal.
class StationClick final : public engine::Component, public engine::ui::ClickTarget {
 private:
  void OnPointerClick(const engine::ui::Pointer&) override { MiniGameStation::SpawnCharacter(); }
};

}  // namespace QorStudio
