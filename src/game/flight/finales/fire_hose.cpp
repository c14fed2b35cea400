/*
 * Turns the pointer into a jet of water. A press starts the sound, the particles and the collider
 * together, the object follows the pointer while the tap is open, and a release ends all three.
 */
#include "game/flight/finales/fire_hose.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace Skyvarro::QorStudio {

void FireHose::Describe(Fields<FireHose>& fields) {
  fields.Add("offset", &FireHose::offset);
  fields.Required("m_WaterParticle", &FireHose::m_WaterParticle);
  fields.Required("m_SoundName", &FireHose::m_SoundName);
}

void FireHose::OnWake() {
  *instance = this;
  m_Collider = Get<Collider>();
}

void FireHose::OnFrame() {
  // A press counts only while game time runs, but a release counts even when it stands still, so a
  // pause can't leave the tap open.
  if (input::PointerWentDown() && clock::Scale() > 0) {
    OpenTap();
  } else if (input::PointerWentUp()) {
    CloseTap();
  }
  if (m_Active) FollowFinger();
}

void FireHose::OpenTap() {
  // Ends a loop that may still play before its handle is overwritten.
  StopHose();
  m_HoseSource = Qor::AudioControllerBase::Play(m_SoundName).Loop(true).Start();
  m_Active = true;
  m_WaterParticle->Play();
  m_Collider->SetEnabled(true);
}

void FireHose::CloseTap() {
  m_Active = false;
  m_WaterParticle->Stop();
  m_Collider->SetEnabled(false);
  StopHose();
}

void FireHose::FollowFinger() {
  constexpr float kAboveFinger = 1;
  const Vec2 finger{Camera::Main()->ScreenToWorld(input::PointerPosition())};
  GetObject().SetPosition(Vec3{finger.x, finger.y + kAboveFinger, GetObject().Position().z} + offset);
}

}  // namespace Skyvarro::QorStudio
