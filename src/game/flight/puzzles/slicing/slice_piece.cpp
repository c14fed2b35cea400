/*
 * Takes a pooled piece from hiding, through its flight, and back. Appear shows it, Throw sets it
 * moving, and OnFrame applies gravity until it sinks below its floor and Disable hides it. Slice
 * and Fall only change the velocity and leave the rest of the way to OnFrame.
 */
#include "game/flight/puzzles/slicing/slice_piece.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

constexpr float kLastHop = 0.5f;  // the rise that is left to a piece that has been stopped
constexpr float kPotBottom = -3;
constexpr int kFastestSpin = 180;
constexpr int kSliceSounds = 6;

}  // namespace

void SlicePiece::Describe(engine::Fields<SlicePiece>& fields) { fields.Add("m_Gravity", &SlicePiece::m_Gravity); }

void SlicePiece::Init() {
  m_Animation = Get<engine::Rig>();
  m_Collider = Get<engine::Collider>();
  m_MeshRenderer = Get<engine::RigRenderer>();
  m_Particle = GetObject().Child(0)->Get<engine::Particles>();
  // Comes last, because Disable uses the particles found above.
  Disable();
}

void SlicePiece::Appear(std::string_view skin) {
  GetObject().SetActive(true);
  m_Collider->SetEnabled(true);
  m_Sliced = false;
  m_MeshRenderer->order = 0;
  m_Animation->SetSkin(skin);
  PlayAnimation("Idle");
}

void SlicePiece::Throw(engine::Vec3 velocity) {
  m_IsActive = true;
  velocity_ = velocity;
  m_RotationSpeed = static_cast<float>(engine::chance::Range(-kFastestSpin, kFastestSpin));
}

void SlicePiece::OnFrame() {
  if (!m_IsActive) return;
  const float seconds = engine::clock::Delta();
  // With a gravity of 2, a rising piece loses 2 units of speed a second and a falling one gains 4.
  velocity_.y -= (velocity_.y < 0 ? 2 : 1) * m_Gravity * seconds;
  GetObject().MoveBy(velocity_ * seconds);
  GetObject().TurnBy(m_RotationSpeed * seconds);
  // A piece cut into the pot vanishes at -3, others only at -6.
  if (GetObject().Position().y <= (m_Sliced ? kPotBottom : MINIMUM_Y_POSITION)) Disable();
}

void SlicePiece::Slice(bool hitedPot) {
  velocity_.x = 0;
  // A piece rising at 4 is cut to 0.5, while one falling at -3 keeps its speed.
  velocity_.y = std::min(velocity_.y, kLastHop);
  // A piece cut beside the pot stays active and is not marked as sliced, so only this prevents a
  // second hit.
  m_Collider->SetEnabled(false);
  m_Particle->Play();
  PlayAnimation("Idle3");
  Qor::AudioController::PlaySound(fmt::format("Led {}", engine::chance::Range(1, kSliceSounds + 1)));
  if (!hitedPot) return;
  m_Sliced = true;
  m_MeshRenderer->order = 1;
}

void SlicePiece::Fall() {
  velocity_.x = 0;
  velocity_.y = kLastHop;
}

void SlicePiece::Disable() {
  m_IsActive = false;
  m_Particle->Stop();
  GetObject().SetActive(false);
}

}  // namespace QorStudio
