/*
 * Turns one game of a map place into a sprite button that sends the map to that game's scene.
 * `Init` fills in the picture and place, `InitColor` tints it by `interactable()`, and `OnEnable`
 * ties its click to `PlayGame`. Both `Press` and `PlayGame` do nothing while `MapController` is
 * disabled.
 */
#include "game/laboratory/island_map/map_game_button.h"

#include "engine/render/sprite.h"
#include "game/kit/transform_sorting.h"
#include "game/laboratory/island_map/map_controller.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;

namespace {

constexpr int kSortingValue = 60;

}  // namespace

void MapGameButton::Init(const MapObject::Game& mapGame, int id, int objectId) {
  m_MapGame = mapGame;
  m_GameID = id;
  m_ObjectID = objectId;
  Get<Sprite>()->picture = mapGame.icon();
  // The position is local, so it counts from the parent, which must be set before this.
  GetObject().SetLocalPosition(Vec3(mapGame.position(), 0));
  TransformSorting::SetSortingValue(GetObject(), kSortingValue);
}

void MapGameButton::InitColor() { Get<Sprite>()->color = interactable() ? defaultColor() : disableColor(); }

void MapGameButton::OnEnable() { Listen(onClick(), {this, &MapGameButton::PlayGame}); }

void MapGameButton::Press() {
  if (!MapController::IsEnabled()) return;
  Qor::AudioController::PlaySound("Button - Click");
  MapController::SetEnableActiveObject(false);
  SpriteButton::Press();
  MapController::HideButtons();
}

void MapGameButton::PlayGame() {
  if (!MapController::IsEnabled()) return;
  Qor::AudioController::ReleaseLeaveMusic();
  MapController::SailTo(m_MapGame.gameScene());
}

}  // namespace Deepmora
