/*
 * Handles the placing and collecting of drops and animals. Init restores the size, shows the
 * object and marks it as waiting. The first contact clears that mark, starts the flight to the
 * basket and updates the Player's count at once, without waiting for the animation. The object is
 * switched off when its last move completes.
 */
#include "game/flight/things/pickups.h"

#include "engine/core/chance.h"
#include "engine/rig/rig.h"
#include "engine/tween/placement.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/level/player.h"
#include "game/kit/extensions.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

namespace tween = engine::tween;

constexpr float kSecondsToBasket = 0.2f;

}  // namespace

void Water::Init() {
  GetObject().SetLocalScale(0.5f);
  GetObject().SetActive(true);
  m_IsActive = true;
}

void Water::OnPickupObject(Player&) {
  // Tests and clears the flag in one go, so further contacts during the flight are not counted.
  if (!std::exchange(m_IsActive, false)) return;
  tween::MoveTo(this, Player::basket()->Position(), kSecondsToBasket).OnComplete(this, &Water::FlyToGauge);
  Player::SetPickedWaterCount(Player::PickedWaterCount() + 1);
}

void Water::FlyToGauge() {
  Qor::AudioController::PlaySound("Stolknovenie");
  // Must come before the local move, whose zero then means the icon; under the old parent the drop
  // would fly back there.
  GetObject().SetParent(GameController::IconTransform());
  tween::LocalMoveTo(this, engine::Vec3{0}, 0.5f).OnComplete(this, [this] {
    GameController::BlobIcon();
    GetObject().SetActive(false);
  });
}

void Animal::Describe(engine::Fields<Animal>& fields) { fields.Add("skins", &Animal::skins); }

void Animal::OnWake() { m_Animator = GetObject().GetInChildren<engine::Rig>(); }

void Animal::Init() {
  // Undoes the shrinking to 0.5 from an earlier pickup.
  GetObject().SetLocalScale(1.2f);
  GetObject().SetActive(true);
  m_Animator->SetSkin(Extensions::GetRandomValue(skins));
  m_Animator->Play(fmt::format("Fear{}", engine::chance::Range(1, 3)), engine::Rig::kLoop);
  m_IsActive = true;
}

void Animal::OnPickupObject(Player&) {
  if (!std::exchange(m_IsActive, false)) return;
  // Takes as long as the move, so the move's completion can end both.
  tween::ScaleTo(this, 0.5f, kSecondsToBasket).Ease(engine::Ease::InQuad);
  tween::MoveTo(this, Player::basket()->Position(), kSecondsToBasket)
      .Ease(engine::Ease::InQuad)
      .OnComplete(this, [this] { GetObject().SetActive(false); });
  Player::PutInBasket(m_Animator->Skin());
  Player::SetBasketAnimalsCount(Player::BasketAnimalsCount() + 1);
  Qor::AudioController::PlaySound("BonusUp");
}

}  // namespace QorStudio
