/*
 * Runs the finale in which a jeep rolls right past a row of rock piles. The trigger collects rock
 * colliders in m_JeepColliders; each frame the jeep drives while that list is empty and halts
 * otherwise. Rocks leave the list through the static DisableRock, and NextPile moves on until
 * SelectPile runs past the last pile and ends the finale. Shots, bullets and their sound follow a
 * separate path that does not touch the list.
 */
#include "game/flight/finales/landslide_finale.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/flight/finales/congratulations.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace Skyvarro::QorStudio {

void MiniGameLandslideExtinguish::Describe(Fields<MiniGameLandslideExtinguish>& fields) {
  using Self = MiniGameLandslideExtinguish;
  fields.Required("m_Piles", &Self::m_Piles);
  fields.Required("m_Camera", &Self::m_Camera);
  fields.Required("m_JeepAnimation", &Self::m_JeepAnimation);
  fields.Required("m_CharacterAnimation", &Self::m_CharacterAnimation);
  fields.Required("m_JeepTrigger", &Self::m_JeepTrigger);
  fields.Required("m_MovingSpeed", &Self::m_MovingSpeed);
  fields.Add("m_Bullets", &Self::m_Bullets);
  fields.Required("m_WeaponHandler", &Self::m_WeaponHandler);
  fields.Required("m_JeepFire", &Self::m_JeepFire);
}

void MiniGameLandslideExtinguish::OnWake() {
  constexpr float kPileSpacing = 20;
  instance.Claim(this);
  Qor::Utils::ShuffleThis(m_Piles);
  // Placed after the shuffle, so index order is also left-to-right order: whichever pile lands at
  // index 2 stands at x = 40.
  for (std::size_t i = 0; i < m_Piles.size(); ++i) {
    m_Piles[i]->GetObject().SetPosition({kPileSpacing * static_cast<float>(i), 0, 0});
  }
  m_JeepTrigger->Init({this, &MiniGameLandslideExtinguish::OnJeepTriggerEnter});
}

void MiniGameLandslideExtinguish::OnFirstFrame() {
  // With no piles this ends the finale at once, since 0 is already past the last index.
  SelectPile(0);
  for (const Ref<ExplosionRockPile>& pile : m_Piles) pile->Init();
  AudioController::PlaySound({"p-34", "p-35", "p-36"}, Qor::StreamGroup::VOICE);
}

void MiniGameLandslideExtinguish::OnJeepTriggerEnter(Collider& other) {
  // A collider that enters twice is listed twice, but DisableRock erases every equal entry, so one
  // call is enough to clear it.
  if (other.Tag() == "Rock") m_JeepColliders.emplace_back(&other);
}

void MiniGameLandslideExtinguish::SelectPile(int id) {
  if (id < std::ssize(m_Piles)) {
    // Emptied so that a rock left over from the previous pile cannot hold the jeep at the new one.
    m_JeepColliders.clear();
    m_CurrentPile = id;
  } else {
    Congratulations::EndFinale();
    m_GameOver = true;
  }
}

void MiniGameLandslideExtinguish::OnFrame() {
  if (!m_GameOver && input::PointerWentDown()) ShootAtFinger();
  // Once the finale is over this falls through to Halt, so the jeep stands still even with nothing
  // in its way.
  if (!m_GameOver && m_JeepColliders.empty()) {
    Drive();
  } else {
    Halt();
  }
}

void MiniGameLandslideExtinguish::Drive() {
  constexpr float kLongestStep = 1;
  // The step is capped so that a long frame cannot throw the jeep deep into a pile: at speed 5,
  // half a second asks for 2.5 units and gets 1.
  m_Camera->MoveBy({std::min(m_MovingSpeed * clock::Delta(), kLongestStep), 0, 0});
  // The clip's name doubles as the state, so the loop and the fire start once per change and not
  // on every frame.
  if (m_JeepAnimation->CurrentClip() == "Moving") return;
  m_JeepAnimation->Play("Moving", Rig::kLoop);
  m_JeepFire->Play();
}

void MiniGameLandslideExtinguish::Halt() {
  if (m_JeepAnimation->CurrentClip() == "Idle") return;
  m_JeepAnimation->Play("Idle", Rig::kLoop);
  m_JeepFire->Stop();
}

void MiniGameLandslideExtinguish::ShootAtFinger() {
  constexpr float kShortestRange = 4;
  const Vec2 point{Camera::Main()->ScreenToWorld(input::PointerPosition())};
  // With the jeep at x = 10, a tap at 14 is ignored and one at 14.5 fires.
  if (point.x > m_JeepAnimation->GetObject().Position().x + kShortestRange) Shoot(point);
}

void MiniGameLandslideExtinguish::Shoot(Vec2 point) {
  constexpr float kRecoilSeconds = 0.5f;
  MiniGameLandslideExtinguish& game = *instance;
  game.m_WeaponHandler->SetAngle(AngleOf(point - game.m_WeaponHandler->XY()));
  game.m_CharacterAnimation->Play("Shoot", Rig::kLoop);
  // The shooting clip loops, so without the queued idle the character would go on shooting.
  game.m_CharacterAnimation->Queue("IdleForJeep", Rig::kLoop, 0, kRecoilSeconds);
  game.LaunchBullet(point);
  game.StartShotSound();
}

Ref<Object> MiniGameLandslideExtinguish::GetBullet() const {
  const auto free = std::ranges::find_if(m_Bullets, [](const Ref<Object>& bullet) { return !bullet->IsActive(); });
  return free == m_Bullets.end() ? nullptr : *free;
}

void MiniGameLandslideExtinguish::LaunchBullet(Vec2 point) {
  constexpr float kFlightSeconds = 0.3f;
  const Ref<Object> bullet = GetBullet();
  // With every bullet in flight the shot still has its pose and sound, only no bullet.
  if (!bullet) return;
  // Moved back to its parent's origin first, because the angle below is measured from where the
  // bullet is now.
  bullet->SetLocalPosition({});
  bullet->SetAngle(AngleOf(point - bullet->XY()));
  bullet->SetActive(true);
  tween::MoveXYTo(bullet, point, kFlightSeconds).OnComplete(this, [bullet] { bullet->SetActive(false); });
}

void MiniGameLandslideExtinguish::StartShotSound() {
  constexpr float kSeconds = 0.6f;
  // The earlier shot's timer has to go, or it would cut this sound short: with shots at 0 and 0.4
  // seconds, the sound ends at 1.0 and not at 0.6.
  m_ShootTween.Kill();
  StopJeepSource();
  m_JeepSource = AudioController::Play("Vistrel").Loop(true).Start();
  m_ShootTween = tween::AfterRealTime(kSeconds, {this, [] { StopJeepSource(); }});
}

void MiniGameLandslideExtinguish::StopJeepSource() {
  instance->m_JeepSource.Stop();
  instance->m_ShootTween = nullptr;
}

}  // namespace Skyvarro::QorStudio
