/*
 * Shows a chosen place with its icon, title and games, and ties one of those games to the start
 * button. `Init` does all of it in one pass: it picks the game, dresses the button, marks the
 * locked games and starts two voices, first the place and then the game. The window is reused for
 * one place after another, so each `Init` first clears what the last one left running. `Close` and
 * the start button silence the voices too.
 */
#include "game/laboratory/island_map/map_popup_window.h"

#include "engine/core/chance.h"
#include "framework/localization/localization_manager.h"
#include "game/laboratory/island_map/map_controller.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using Qor::AudioController;
using Qor::StreamGroup;

namespace {

constexpr float kPauseBetweenVoices = 0.1f;

}  // namespace

void MapPopupWindow::Describe(Fields<MapPopupWindow>& fields) {
  fields.Inherit<PopupWindow>();
  fields.Required("m_ObjectIcon", &MapPopupWindow::m_ObjectIcon);
  fields.Required("m_ObjectTitle", &MapPopupWindow::m_ObjectTitle);
  fields.Required("m_GameButton", &MapPopupWindow::m_GameButton);
  fields.Add("m_GameContainer", &MapPopupWindow::m_GameContainer);
  fields.Add("m_GamesImages", &MapPopupWindow::m_GamesImages);
}

void MapPopupWindow::OnWake() {
  PopupWindow::OnWake();
  m_GameButtonImage = m_GameButton->Get<ui::Image>();
}

void MapPopupWindow::Init(std::string_view nameKey, std::vector<MapObject::Game> allowedGames, const Picture& sprite,
                          Vec2 spriteSize, int levelID, int levelState, std::string_view sound) {
  // The second voice of the last place may still be waiting on its timer, and would name the wrong
  // game.
  StopAnnouncement();
  m_LevelState = levelState;
  m_AllowedGames = std::move(allowedGames);
  m_ObjectIcon->picture = sprite;
  m_ObjectIcon->GetRect().SetOwnSize(spriteSize);
  m_ObjectTitle->text = Qor::LocalizationManager::GetString(nameKey);

  // `ChooseGame` compares the new `levelID` with the old `m_LevelID`, so the field is updated only
  // afterwards. `at` throws if the index is outside the list, as with a `levelState` of 0 or no
  // games.
  const MapObject::Game& game = m_AllowedGames.at(ChooseGame(levelID));
  m_LevelID = levelID;
  Offer(game);
  ShowGames();
  Announce(sound, game);
}

int MapPopupWindow::ChooseGame(int levelID) {
  const int games = static_cast<int>(m_AllowedGames.size());
  if (levelID != m_LevelID) m_CachedLevelState = -1;
  // With three games, state 2 gives index 1, while state 4 draws an index from 0 to 2 and returns
  // the same one until another level is opened.
  if (m_LevelState <= games) return m_LevelState - 1;
  if (m_CachedLevelState == -1) m_CachedLevelState = chance::Range(0, games);
  return m_CachedLevelState;
}

void MapPopupWindow::Offer(const MapObject::Game& game) {
  const auto start = [this, scene = game.gameScene()] {
    if (!MapController::IsEnabled()) return;
    StopAnnouncement();
    MapController::SailTo(scene);
  };
  m_GameButtonImage->picture = game.icon();
  // Without this, the button would still start the game of the place shown before.
  m_GameButton->on_click.Clear();
  m_GameButton->on_click += {this, start};
}

void MapPopupWindow::ShowGames() const {
  for (int slot = 0; slot < std::ssize(m_GamesImages); ++slot) {
    ui::Image& image = *m_GamesImages[slot];
    const bool has_game = slot < std::ssize(m_AllowedGames);
    // Slots count from 0 and the state from 1, so state 2 leaves slots 0 and 1 open and locks the
    // rest.
    const bool locked = slot >= m_LevelState;
    image.GetObject().SetActive(has_game);
    if (has_game) image.picture = m_AllowedGames[slot].icon();
    image.color = locked ? BLOCKED_COLOR : kWhite;
    image.GetObject().Child(0)->SetActive(locked);
  }
}

void MapPopupWindow::Announce(std::string_view place, const MapObject::Game& game) {
  m_Source = AudioController::PlaySound(place, StreamGroup::VOICE);
  const auto name_the_game = [voice = game.sound()] { AudioController::PlaySound(voice, StreamGroup::VOICE); };
  // The timer is kept so that `StopAnnouncement` can cancel the second voice before it starts.
  m_AudioTween = tween::AfterGameTime(m_Source.Length() + kPauseBetweenVoices, {this, name_the_game});
}

void MapPopupWindow::StopAnnouncement() {
  m_AudioTween.Kill();
  if (m_Source) m_Source.Stop();
}

void MapPopupWindow::Close() {
  if (!MapController::IsEnabled()) return;
  PopupWindow::Close();
  StopAnnouncement();
}

}  // namespace Deepmora
