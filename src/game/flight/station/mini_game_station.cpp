/*
 * Runs the round in which rescued animals are dropped onto a platform. Waking builds the aircraft
 * and a fixed pool of animals, Init dresses the scene, and Open resets the round and lets taps in.
 * Each tap reaches SpawnCharacter, which releases one animal from the aircraft; the animal later
 * reports its landing through the static methods, and a good landing sends a star to the water
 * gauge. When the last animal is down, CloseStation offers the next game. The static methods work
 * through `instance`, so a station must have claimed it before they are called.
 */
#include "game/flight/station/mini_game_station.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "engine/ui/image.h"
#include "framework/core/utils.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/level/player.h"
#include "game/flight/sky/clouds_manager.h"
#include "game/flight/station/player_station.h"
#include "game/flight/station/station_animal.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using engine::Object;
using engine::Ref;
using Qor::AudioController;
namespace tween = engine::tween;

constexpr std::array kCries{"kriki 1", "kriki 2", "kriki 3", "kriki 4", "kriki 5", "kriki 6", "kriki 7"};
/// Keeps overlapping animals in one order.
constexpr float kAnimalDepthStep = 0.0001f;
constexpr float kPauseBeforePopup = 1;

constexpr float kStarFirstScale = 0.5f, kStarFlyingScale = 0.1f;
constexpr float kStarShrinkTime = 0.2f, kStarFlightTime = 1;

}  // namespace

void MiniGameStation::Describe(engine::Fields<MiniGameStation>& fields) {
  fields.Inherit<MiniGame>();
  fields.Required("m_CharacterPrefab", &MiniGameStation::m_CharacterPrefab);
  fields.Required("m_CharacterContainer", &MiniGameStation::m_CharacterContainer);
  fields.Required("m_StationPlayerStartPosition", &MiniGameStation::m_StationPlayerStartPosition);
  fields.Required("m_PlayersGO", &MiniGameStation::m_PlayersGO);
  fields.Required("m_StationClick", &MiniGameStation::m_StationClick);
  fields.Required("m_SkySpriteRenderer", &MiniGameStation::m_SkySpriteRenderer);
  fields.Required("m_MountainsSpriteRenderer", &MiniGameStation::m_MountainsSpriteRenderer);
  fields.Required("m_IslandSpriteRenderer", &MiniGameStation::m_IslandSpriteRenderer);
  fields.Add("m_WaterSprites", &MiniGameStation::m_WaterSprites);
  fields.Add("m_SunEclipseObjects", &MiniGameStation::m_SunEclipseObjects);
  fields.Required("m_StarIcon", &MiniGameStation::m_StarIcon);
  fields.Required("m_Stars", &MiniGameStation::m_Stars);
  fields.Required("m_StarsFillImage", &MiniGameStation::m_StarsFillImage);
  fields.Operation("SpawnCharacterButton", &MiniGameStation::SpawnCharacterButton);
}

void MiniGameStation::OnWake() {
  instance.Claim(this);
  // Only the aircraft chosen by the player is made from its template. It becomes a sibling of the
  // start marker and then takes the marker's position.
  m_StationPlayer =
      engine::Instantiate(TransportManager::SelectedOf(m_PlayersGO).original, m_StationPlayerStartPosition->Parent());
  m_StationPlayer->GetObject().SetPosition(m_StationPlayerStartPosition->Position());
  // The animals are made once and reused at each opening. Their depths run from 0 to 0.0005, and
  // being switched off marks one as ready to drop.
  for (int i = 0; i < kAnimals; ++i) {
    m_StationCharacters[i] = engine::Instantiate(m_CharacterPrefab, m_CharacterContainer);
    Object& animal = m_StationCharacters[i]->GetObject();
    animal.SetLocalScale(1);
    animal.SetLocalPosition({0, 0, static_cast<float>(i) * kAnimalDepthStep});
    animal.SetActive(false);
  }
}

void MiniGameStation::OnEnable() {
  Listen(CloudsManager::OnSolarEclipsed(), {this, &MiniGameStation::OnSolarEclipsed});
}

void MiniGameStation::OnSolarEclipsed(bool isEclipsed) {
  for (const Ref<Object>& object : m_SunEclipseObjects) object->SetActive(isEclipsed);
}

void MiniGameStation::Init(Ref<MiniGameManager> currentManager, const Params& parameters) {
  m_CurrentManager = currentManager;
  m_SkySpriteRenderer->picture = parameters.Get<engine::Picture>("sky");
  m_MountainsSpriteRenderer->picture = parameters.Get<engine::Picture>("mountains");
  m_IslandSpriteRenderer->picture = parameters.Get<engine::Picture>("island");
  // If the level gives no water colour, the water becomes fully transparent.
  const auto water_color = parameters.GetStruct("water_color", engine::Color{0, 0, 0, 0});
  for (const Ref<engine::Sprite>& water : m_WaterSprites) water->color = water_color;
  m_MainScene = parameters.GetStruct<Qor::Scenes>("scene");
}

void MiniGameStation::Open() {
  m_RescuedSkins = Player::BasketSkins();  // the host empties the basket once the station is open
  m_IsHelped = false;
  AudioController::PlaySound({"p-12", "p-52"}, Qor::StreamGroup::VOICE);
  m_CreatedCharactersCount = 0;
  // Puts all six back in the pool, since SpawnCharacter takes only animals that are switched off.
  for (const Ref<StationAnimal>& animal : m_StationCharacters) animal->GetObject().SetActive(false);
  ShowWater();
  m_StationClick->SetActive(true);
}

void MiniGameStation::Close() { m_StationClick->SetActive(false); }

void MiniGameStation::SpawnCharacter() {
  // This counts landings, not drops: while the sixth animal is still falling the round is not
  // finished, and the search below is what turns a further tap away.
  if (IsFinished()) return;
  // A drop also sends the aircraft on its way again if it had stopped for the tutorial.
  instance->m_StationPlayer->HideFingerTutorial();
  auto& animals = instance->m_StationCharacters;
  // An animal stays switched on after it lands, so each is dropped once per opening, in pool
  // order.
  const auto next =
      std::ranges::find_if(animals, [](const auto& animal) { return !animal->GetObject().IsSwitchedOn(); });
  if (next == animals.end()) return;

  AudioController::PlaySound(Qor::Utils::GetRandomElement(kCries));
  StationAnimal& animal = **next;
  const auto index = static_cast<std::size_t>(next - animals.begin());
  const std::vector<std::string>& rescued = instance->m_RescuedSkins;
  animal.GetObject().SetXY(instance->m_StationPlayer->GetObject().XY());
  // The pool index doubles as the index of the rescued skin. With two rescued animals, drops 0 and
  // 1 wear their skins, and drops 2 to 5 have no rescued name to pass on.
  animal.Init(index < rescued.size() ? rescued[index] : std::string());
  // It is switched on last, so that it appears already dressed and at the aircraft's place.
  animal.GetObject().SetActive(true);
}

void MiniGameStation::SpawnStar(engine::Vec3 position) {
  // An inactive star is a free one; CollectStar returns it to the pool by switching it off.
  const auto free = std::ranges::find_if(instance->m_Stars, [](const Ref<Object>& star) { return !star->IsActive(); });
  if (free == instance->m_Stars.end()) return;

  AudioController::PlaySound("Stolknovenie");
  const Ref<Object> star = *free;
  star->SetPosition(position);
  star->SetLocalScale(kStarFirstScale);
  star->SetActive(true);
  // Both tweens start together: the star shrinks from 0.5 to 0.1 in the first 0.2 s and flies the
  // rest of its second at that size.
  tween::ScaleTo(star, kStarFlyingScale, kStarShrinkTime).Linear();
  // Water is counted on arrival, not at the landing, so that the gauge rises as the star reaches
  // the icon.
  tween::MoveTo(star, instance->m_StarIcon->Position(), kStarFlightTime).OnComplete(instance.Get(), [star] {
    instance->CollectStar(*star);
  });
}

void MiniGameStation::CollectStar(Object& star) {
  // The count must change before ShowWater, which reads it back to fill the gauge.
  Player::SetPickedWaterCount(Player::PickedWaterCount() + 1);
  ShowWater();
  BlobIcon();
  star.SetActive(false);
}

void MiniGameStation::ShowWater() {
  // The cast keeps the fraction: a quarter of the required water gives 0.25, where whole numbers
  // would give 0.
  m_StarsFillImage->SetFillAmount(static_cast<float>(Player::PickedWaterCount()) / Player::REQUIRED_WATER_COUNT);
}

void MiniGameStation::BlobIcon() { Blob(instance->m_StarIcon); }

void MiniGameStation::CloseStation() {
  // Called as the last animal comes down; the pause leaves a second to see the landing, and runs
  // on real time even if the game's clock is slowed.
  tween::AfterRealTime(kPauseBeforePopup, {instance, [] { GameController::OfferMinigame(); }});
}

}  // namespace QorStudio
