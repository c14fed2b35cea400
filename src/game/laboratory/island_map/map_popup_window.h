#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/laboratory/island_map/map_object.h"
#include "game/shell/popup_window.h"
#include "services/audio/playing_sound.h"

namespace Deepmora {

/// Presents a place of the island map with its games, and offers one of them.
/// No shipped scene places it.
class MapPopupWindow final : public PopupWindow {
 public:
  static constexpr engine::Color BLOCKED_COLOR{0.4f, 0.4f, 0.4f, 1};

  static void Describe(engine::Fields<MapPopupWindow>& fields);

  /// `levelState` is the game to offer, counted from 1. Beyond the last game one is drawn, and kept for this `levelID`.
  void Init(std::string_view nameKey, std::vector<MapObject::Game> allowedGames, const engine::Picture& sprite,
            engine::Vec2 spriteSize, int levelID, int levelState, std::string_view sound);
  /// Not once the map is on its way to a game.
  void Close() override;

 private:
  void OnWake() override;

  int ChooseGame(int levelID);
  void Offer(const MapObject::Game& game);
  void ShowGames() const;
  void Announce(std::string_view place, const MapObject::Game& game);
  void StopAnnouncement();

  engine::Ref<engine::ui::Image> m_ObjectIcon;
  engine::Ref<engine::ui::Text> m_ObjectTitle;
  engine::Ref<engine::ui::Button> m_GameButton;
  engine::Ref<engine::ui::Image> m_GameButtonImage;
  engine::Ref<engine::Object> m_GameContainer;
  std::vector<engine::Ref<engine::ui::Image>> m_GamesImages;  // the first child of each is its lock
  int m_LevelState = -1;
  int m_LevelID = -1;
  int m_CachedLevelState = -1;  // the index that was drawn for `m_LevelID`, if one was
  std::vector<MapObject::Game> m_AllowedGames;
  Qor::PlayingSound m_Source;
  engine::Tween m_AudioTween;
};

}  // namespace Deepmora
