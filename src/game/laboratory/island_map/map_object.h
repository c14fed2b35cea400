#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/shell/scenes_fwd.h"

namespace Deepmora {

/// The zones of the island map, in order.
ENGINE_ENUM(MapObjectType, int, IslandFlea, IslandFang, Shipwreck, IslandFluffy, CoralReef, IslandPuppy,
            IslandShortType);

/// A place on the island map that offers games when it is tapped. It needs a collider.
class MapObject : public engine::Component, public engine::ui::ClickTarget {
 public:
  class Game {
   public:
    static void Describe(engine::Fields<Game>& fields);

    Qor::Scenes gameScene() const { return m_GameScene; }
    const engine::Picture& icon() const { return m_Icon; }
    /// The voice that announces it.
    const std::string& sound() const { return m_Sound; }
    /// Of its button, from the map object.
    engine::Vec2 position() const { return m_Position; }

   private:
    Qor::Scenes m_GameScene{};
    engine::Picture m_Icon;
    std::string m_Sound;
    engine::Vec2 m_Position;
  };

  static void Describe(engine::Fields<MapObject>& fields);

  MapObjectType ObjectType() const { return m_ObjectType; }
  const std::string& Sound() const { return m_Sound; }
  /// In the order in which they are played.
  const std::vector<Game>& AllowedGames() const { return m_AllowedGames; }

  /// Whether it can be tapped.
  bool IsEnabled() const { return m_IsEnabled; }
  void SetIsEnabled(bool enabled);

  void OnPointerClick(const engine::ui::Pointer& event) override;
  /// Shows it, and starts its zone's counter.
  virtual void Init();

 private:
  // Not on waking: the map also enables places that the scene still hides.
  void OnLoaded() override { m_Collider = Get<engine::Collider>(); }

  MapObjectType m_ObjectType = MapObjectType::IslandFlea;
  engine::Vec2 m_SpriteSize;  // in the popup
  std::string m_TitleKey;
  std::string m_Sound;
  std::vector<Game> m_AllowedGames;
  engine::Ref<engine::Collider> m_Collider;
  bool m_IsEnabled = false;
};

/// Lies somewhere else on each visit.
/// No shipped scene places it.
class MapObjectShip final : public MapObject {
 public:
  static void Describe(engine::Fields<MapObjectShip>& fields);

  void Init() override;

 private:
  std::vector<engine::Vec2> m_RandomPositions;
};

}  // namespace Deepmora
