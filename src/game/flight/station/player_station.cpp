/*
 * Flies an aircraft back and forth between two turning points and tows a hanging body behind it.
 * OnFrame decides the direction, and OnPhysicsStep moves along it while `m_IsMoving` holds. Until
 * the tutorial has been shown once, a routine halts the aircraft near the centre and puts up a
 * finger; the station calls HideFingerTutorial on a drop, which clears the finger and lets the
 * flight go on.
 */
#include "game/flight/station/player_station.h"

#include "engine/core/prefs.h"
#include "engine/physics/body.h"
#include "engine/rig/rig.h"
#include "framework/ui/get_screen.h"
#include "game/flight/custom_extensions.h"
#include "game/kit/finger.h"
#include "game/kit/finger_manager.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

constexpr float kEngineVolume = 0.4f;
constexpr float kTutorialDelay = 1.5f;
/// How far from x = 0 it counts as over the platform.
constexpr float kPlatformReach = 1;
constexpr float kHeadwind = 25;
constexpr float kPropellerSpeed = 1.2f;

}  // namespace

void PlayerStation::Describe(engine::Fields<PlayerStation>& fields) {
  fields.Required("m_BallonRigidbody", &PlayerStation::m_BallonRigidbody);
  fields.Required("m_PropellerAnimation", &PlayerStation::m_PropellerAnimation);
  fields.Required("m_ForwardSpeed", &PlayerStation::m_ForwardSpeed);
  fields.Add("m_soundName", &PlayerStation::m_soundName);
}

void PlayerStation::OnWake() {
  m_Rigidbody = Get<engine::Body>();
  // The turning points lie halfway between x = 0 and the screen's edges: edges at -8 and 8 give
  // turns at -4 and 4.
  m_LeftBorder = Qor::GetScreen::left() / 2;
  m_RightBorder = Qor::GetScreen::right() / 2;
}

void PlayerStation::OnFirstFrame() {
  Qor::AudioController::PlaySound(m_soundName, Qor::StreamGroup::FX, kEngineVolume, /*loop=*/true);
  Qor::AudioController::PlaySound("voda 1", Qor::StreamGroup::FX, 1, /*loop=*/true);
  if (engine::Prefs::GetInt(shownLevelTutorialKey) == 0)
    fingerHelperCoroutine = Start(ShowFingerTutorial(kTutorialDelay));
}

engine::Routine PlayerStation::ShowFingerTutorial(float delay) {
  using Qor_Tutorials::FingerAnimations;
  co_await engine::Seconds{delay};
  // The delay alone could end anywhere on the route, so the routine also waits until x is between
  // -1 and 1.
  co_await engine::Until([this] { return std::abs(GetObject().Position().x) <= kPlatformReach; });
  // No wait lies between this and the taking of the finger, so a tap that finds the aircraft
  // stopped also finds `finger` assigned.
  m_IsMoving = false;
  finger = FingerManager::GetAvaliableFinger();
  finger->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
  engine::Object& hand = finger->GetObject();
  hand.SetParent(&GetObject());
  hand.SetLocalPosition({});
  hand.SetLocalScale(hand.LocalScale() / 2.f);
  finger->Show();
  // Saved only once the finger is up, so a player who leaves earlier gets the tutorial next time.
  engine::Prefs::SetInt(shownLevelTutorialKey, 1);
}

void PlayerStation::HideFingerTutorial() {
  // A drop made before the stop leaves the routine waiting, and the finger still comes.
  if (m_IsMoving) return;
  fingerHelperCoroutine.Stop();
  finger->Hide();
  m_IsMoving = true;
}

void PlayerStation::OnFrame() {
  const float x = GetObject().Position().x;
  // Only the border ahead is tested. After a turn at the right one, x may still be beyond it, yet
  // the aircraft does not turn again.
  if (m_Direction > 0 ? x < m_RightBorder : x > m_LeftBorder) return;
  m_Direction = -m_Direction;
  CustomExtensions::FlipX(GetObject(), m_Direction < 0);
}

void PlayerStation::OnPhysicsStep() {
  if (!m_IsMoving) return;
  const engine::Vec2 heading{m_Direction, 0};
  m_Rigidbody->MoveTo(GetObject().XY() + heading * m_ForwardSpeed);
  // The push is against the heading, which makes the hanging body lag behind in either direction.
  m_BallonRigidbody->Push(-heading * kHeadwind);
  m_PropellerAnimation->speed = kPropellerSpeed;
}

}  // namespace QorStudio
