/*
 * Lets fires, snow, ice and lava react to the hose. HoseTarget filters the overlaps and passes the
 * valid ones to Soak, where the subclass moves its own progress on: particle size for a fire,
 * sprite alpha for the others. At its threshold a target calls Finish, raises the count of its
 * finale and then calls that finale's Check, which relies on the new count.
 */
#include "game/flight/finales/hose_targets.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/tween/looks.h"
#include "game/flight/finales/fire_hose.h"
#include "game/flight/finales/hose_finales.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace Skyvarro::QorStudio {

void HoseTarget::Describe(Fields<HoseTarget>& fields) { fields.Add("on_done", &HoseTarget::on_done_); }

// The collider alone isn't enough: the target must still be active and the water running.
bool HoseTarget::IsSoakedBy(const Collider& other) const {
  return other.Tag() == "FireHose" && m_IsActive && FireHose::isActive();
}

void HoseTarget::OnOverlapBegin(Collider& other) {
  if (!IsSoakedBy(other)) return;
  OnWaterArrives();
  Soak();
}

void HoseTarget::OnOverlapStay(Collider& other) {
  if (IsSoakedBy(other)) Soak();
}

void HoseTarget::Finish() {
  // Cleared first, so that further overlaps no longer reach Soak and the target is counted once.
  m_IsActive = false;
  on_done_();
}

void ExtinguishableFire::OnWake() {
  constexpr int kSmallest = 1, kLargest = 4;
  // The first system found sets the size of the fire and later decides when it is out.
  m_Particles = GetObject().GetAllInChildren<Particles>();
  if (!m_Particles.empty())
    m_Particles.front()->start_size = static_cast<float>(chance::Range(kSmallest, kLargest + 1));
}

void ExtinguishableFire::Soak() {
  constexpr float kOutAtSize = 0.5f;
  for (const Ref<Particles>& particles : m_Particles) {
    if (particles->start_size > 0) particles->start_size -= clock::Delta();
  }
  // A fire loses one unit of size per second, so one of size 3 is out after about 2.5 seconds of
  // water. Without any particles it is done at the first touch.
  if (!m_Particles.empty() && m_Particles.front()->start_size > kOutAtSize) return;

  for (const Ref<Particles>& particles : m_Particles) particles->Stop();
  Finish();
  ++MiniGameForestExtinguish::extinguishCount();
  MiniGameForestExtinguish::Check();
  Qor::AudioController::PlaySound("din");
}

void FadingTarget::Describe(Fields<FadingTarget>& fields) {
  fields.Inherit<HoseTarget>();
  fields.Add("m_Speed", &FadingTarget::m_Speed);
}

void FadingTarget::OnWake() {
  m_SpriteRenderer = Get<Sprite>();
  RestartClock();
}

void FadingTarget::OnLateFrame() {
  constexpr float kPatience = 10;
  constexpr Color kRed{1, 0, 0, 1};
  if (!m_IsActive) return;
  if (m_IsLighted) {
    // Shifts the sine from -1..1 to 0..1, so a sine of 0 gives the colour halfway to red.
    m_SpriteRenderer->color = Lerp(m_SavedColor, kRed, (std::sin(clock::Time() * m_Speed) + 1) / 2);
  } else if (clock::Time() - m_TouchTime >= kPatience) {
    m_IsLighted = true;
    m_SavedColor = m_SpriteRenderer->color;
    m_TouchTime = -1;
  }
}

void FadingTarget::OnWaterArrives() {
  m_SpriteRenderer->color = kWhite.WithAlpha(Alpha());
  m_IsLighted = false;
}

void FadingTarget::RestartClock() { m_TouchTime = clock::Time(); }

void FadingTarget::FinishFadingTo(float alpha) {
  constexpr float kSeconds = 1;
  m_SpriteRenderer->color = kWhite.WithAlpha(Alpha());
  tween::FadeTo(m_SpriteRenderer, alpha, kSeconds);
  // Turns the target inactive, which keeps OnLateFrame from writing over the colour during the
  // fade.
  Finish();
}

void ExtinguishableIce::Describe(Fields<ExtinguishableIce>& fields) {
  fields.Inherit<FadingTarget>();
  fields.Add("m_IsActive", &ExtinguishableIce::m_IsActive);
}

void ExtinguishableIce::SetActive(bool active) {
  m_IsActive = active;
  // Patience is counted from now, so ice that waited for the snow to melt doesn't pulse at once.
  if (active) RestartClock();
}

void ExtinguishableIce::Soak() {
  constexpr float kMeltedAlpha = 0.7f;
  RestartClock();
  // Only the alpha changes, since the other parts of the cached colour are 0. At the default speed
  // of 2 it loses 0.2 per second, and falls from 1 to 0.7 in about 1.5 seconds.
  m_SpriteRenderer->color = m_SpriteRenderer->color - m_CachedColor * m_Speed * clock::Delta();
  if (Alpha() > kMeltedAlpha) return;

  FinishFadingTo(0);
  ++MiniGameAvalancheExtinguish::extinguishCount();
  MiniGameAvalancheExtinguish::Check();
}

void ExtinguishableVolcano::Soak() {
  constexpr float kCooledAlpha = 0.8f;
  RestartClock();
  // Gains 0.4 per second whatever m_Speed is, so from 0 the crust needs about 2 seconds to reach
  // 0.8. The rest is left to the fade.
  m_SpriteRenderer->color = m_SpriteRenderer->color + m_CachedColor * clock::Delta();
  if (Alpha() < kCooledAlpha) return;

  FinishFadingTo(1);
  ++MiniGameVolcanoExtinguish::extinguishCount();
  MiniGameVolcanoExtinguish::InitParticle();
  MiniGameVolcanoExtinguish::Check();
}

}  // namespace Skyvarro::QorStudio
