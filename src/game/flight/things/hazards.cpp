/*
 * Runs the dangers of the flight from spawning until they are put out. Init makes a hazard live
 * and starts it; Extinguish ends it, and a touch by the aircraft calls that too and adds damage.
 * SetLive switches the collider together with the flag, so a hazard that is out gets no new
 * contacts until the next Init. Flying hazards ride a tween across the view, while the geyser
 * cannot be put out and alternates on a timer.
 */
#include "game/flight/things/hazards.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/placement.h"
#include "framework/ui/get_screen.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/player.h"
#include "game/kit/extensions.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

void PlayIfNamed(const std::string& sound) {
  if (!sound.empty()) Qor::AudioController::PlaySound(sound);
}

}  // namespace

void Hazard::OnPickupObject(Player& player) {
  // Goes out before the damage is dealt, so whatever TakeDamage sets off finds the collider
  // already disabled.
  Extinguish();
  player.TakeDamage();
}

void Hazard::SetLive(bool live) {
  m_Collider->SetEnabled(live);
  m_IsExtinguished = !live;
}

void Fire::Describe(engine::Fields<Fire>& fields) {
  fields.Required("m_FireParticle", &Fire::m_FireParticle);
  fields.Required("m_SteamParticle", &Fire::m_SteamParticle);
  fields.Add("m_SoundName", &Fire::m_SoundName);
}

void Fire::Init() {
  m_FireParticle->Play();
  SetLive(true);
}

void Fire::Extinguish() {
  m_FireParticle->Stop();
  SetLive(false);
  m_SteamParticle->Play();
  PlayIfNamed(m_SoundName);
}

void Fire::OnEnable() {
  // A disabled collider means that the fire was put out, and it must not flare up again just
  // because its object is switched on.
  if (m_Collider->IsEnabled()) m_FireParticle->Play();
}

void Fountain::Describe(engine::Fields<Fountain>& fields) { fields.Required("m_FountainFX", &Fountain::m_FountainFX); }

void Fountain::Init() {
  m_FountainFX->Play();
  SetLive(true);
}

void Fountain::Extinguish() {
  m_FountainFX->Stop();
  SetLive(false);
}

void Fountain::OnEnable() {
  if (m_Collider->IsEnabled()) m_FountainFX->Play();
}

void Rock::Describe(engine::Fields<Rock>& fields) {
  fields.Required("m_ExplosionFX", &Rock::m_ExplosionFX);
  fields.Add("m_SoundName", &Rock::m_SoundName);
  fields.Add("m_RandomSprites", &Rock::m_RandomSprites);
}

void Rock::OnWake() {
  // Fetches the collider that SetLive needs; an override that left this out would break Init.
  Hazard::OnWake();
  m_SpriteRenderer = Get<engine::Sprite>();
}

void Rock::Init() {
  m_SpriteRenderer->SetEnabled(true);
  SetLive(true);
  // With an empty list the renderer keeps the picture it has.
  if (!m_RandomSprites.empty()) m_SpriteRenderer->picture = Extensions::GetRandomValue(m_RandomSprites);
}

void Rock::Extinguish() {
  m_ExplosionFX->Play();
  SetLive(false);
  // Only the sprite is hidden, and the object stays active; Init shows the sprite again on the
  // next use.
  m_SpriteRenderer->SetEnabled(false);
  PlayIfNamed(m_SoundName);
}

void FlyingHazard::Describe(engine::Fields<FlyingHazard>& fields) {
  fields.Add("m_Speed", &FlyingHazard::m_Speed);
  fields.Add("m_StopObject", &FlyingHazard::m_StopObject);
  fields.Add("m_IsExtinguishable", &FlyingHazard::m_IsExtinguishable);
}

void FlyingHazard::OnWake() {
  Hazard::OnWake();
  MiniGameManager::OnMainSceneOpened() += {this, &FlyingHazard::OnSceneOpened};
  MiniGameManager::OnMainSceneClosed() += {this, &FlyingHazard::OnSceneClosed};
}

void FlyingHazard::Init() {
  using View = Qor::GetScreen;
  GetObject().SetActive(true);
  picture_->SetEnabled(true);
  SetLive(true);

  const float x = Player::instance->GetObject().Position().x;
  // In a view 20 wide and 10 high with its bottom at -5, the height is drawn between -2.5 and 4.5,
  // and the path runs from 20 units right of the aircraft to 20 units left.
  const float y = engine::chance::Range(View::bottom() + 0.25f * View::height(), View::top() - 0.05f * View::height());
  GetObject().SetPosition({x + View::width(), y, 0});
  // The object may be reused before its last crossing has ended; the old tween would keep pulling
  // at it and switch it off in mid-flight.
  m_MoveTween.Kill();
  // Starts from the position just set. Those 40 units at a speed of 6 take about 6.7 seconds.
  m_MoveTween =
      engine::tween::MoveTo(this, {x - View::width(), y, 0}, m_Speed).BySpeed().Linear().OnComplete(this, [this] {
        GetObject().SetActive(false);
      });
}

void FlyingHazard::Extinguish() {
  burst_->Play();
  SetLive(false);
  picture_->SetEnabled(false);
  // Otherwise it flies on unseen until the tween completes and switches the object off.
  if (m_StopObject) m_MoveTween.Pause();
}

void Fireball::Describe(engine::Fields<Fireball>& fields) {
  fields.Inherit<FlyingHazard>();
  fields.Required("m_FireballRenderer", &Fireball::picture_);
  fields.Required("m_StreamFX", &Fireball::burst_);
}

void Icicle::Describe(engine::Fields<Icicle>& fields) {
  fields.Inherit<FlyingHazard>();
  fields.Required("m_IcicleRenderer", &Icicle::picture_);
  fields.Required("m_DestroyFX", &Icicle::burst_);
}

void Geyser::Describe(engine::Fields<Geyser>& fields) {
  fields.Add("m_Duration", &Geyser::m_Duration);
  fields.Add("m_Cooldown", &Geyser::m_Cooldown);
  fields.Required("m_RayFX", &Geyser::m_RayFX);
}

void Geyser::OnPickupObject(Player& player) {
  // The collider is not switched between phases, so this flag alone decides whether a contact
  // hurts.
  if (m_IsActive) player.TakeDamage();
}

void Geyser::OnFrame() {
  m_Timer += engine::clock::Delta();
  // SetErupting resets the timer, so each phase is measured from zero: 2 seconds of each make a
  // cycle of about 4.
  if (m_Timer >= (m_IsActive ? m_Duration : m_Cooldown)) SetErupting(!m_IsActive);
}

void Geyser::SetErupting(bool erupting) {
  m_IsActive = erupting;
  m_Timer = 0;
  erupting ? m_RayFX->Play() : m_RayFX->Stop();
}

}  // namespace QorStudio
