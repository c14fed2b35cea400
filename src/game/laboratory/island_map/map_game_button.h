#pragma once

#include "game/kit/sprite_button.h"
#include "game/laboratory/island_map/map_object.h"

namespace Deepmora {

/// One game of the place that is open on the island map.
/// No shipped scene places it.
class MapGameButton final : public SpriteButton {
 public:
  /// It must already be a child of the place.
  void Init(const MapObject::Game& mapGame, int id, int objectId);
  /// Shows whether it is locked.
  void InitColor();

  void Press() override;
  void PlayGame();

 private:
  void OnEnable() override;

  MapObject::Game m_MapGame;
  int m_GameID = 0;
  int m_ObjectID = 0;
};

}  // namespace Deepmora
