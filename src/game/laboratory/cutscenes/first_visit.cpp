/*
 * Plays the two opening scenes, each timed by the length of its voice line. In the first the ship
 * sails while the voice speaks, then the camera zooms in and the cabin scene follows. There
 * `Perform` runs the welcome as a routine, and both its end and `Skip` leave through
 * `SwitchToNextScene`.
 */
#include "game/laboratory/cutscenes/first_visit.h"

#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;

namespace {

constexpr float kShipSpeed = 2;  // units a second
constexpr float kZoomSize = 1;
constexpr float kZoomSeconds = 2;

}  // namespace

void CutsceneStartController::Describe(Fields<CutsceneStartController>& fields) {
  fields.Required("m_Camera", &CutsceneStartController::m_Camera);
  fields.Required("m_Target", &CutsceneStartController::m_Target);
  fields.Required("m_Ship", &CutsceneStartController::m_Ship);
  fields.Required("m_ShipMovePosition", &CutsceneStartController::m_ShipMovePosition);
}

void CutsceneStartController::OnFirstFrame() {
  const float voice = AudioController::PlaySound("pb-9", StreamGroup::VOICE);
  tween::MoveTo(m_Ship, m_ShipMovePosition, kShipSpeed).BySpeed();
  // The zoom waits for the voice and not for the ship, which may still be sailing or may have
  // arrived long before.
  tween::AfterGameTime(voice, {this, &CutsceneStartController::ZoomIn});
}

void CutsceneStartController::ZoomIn() {
  Extensions::Zoom(*m_Camera, kZoomSize, kZoomSeconds, *m_Target, true, Ease::Linear,
                   {this, [] { staging::GoOnTo(Scenes::CutsceneCabin); }});
}

void CutsceneCabin::Describe(Fields<CutsceneCabin>& fields) {
  fields.Required("m_Nubba", &CutsceneCabin::m_Nubba);
  fields.Add("m_SkipButton", &CutsceneCabin::m_SkipButton);
  fields.Required("m_Technician", &CutsceneCabin::m_Technician);
  fields.Required("m_VodariInitAnimation", &CutsceneCabin::m_VodariInitAnimation);
  fields.Required("m_VodariSpeakAnimation", &CutsceneCabin::m_VodariSpeakAnimation);
  fields.Required("m_TechnicianIdleAnimation", &CutsceneCabin::m_TechnicianIdleAnimation);
  fields.Add("m_TechnicianHandWheelAnimation", &CutsceneCabin::m_TechnicianHandWheelAnimation);
  fields.Add("m_TechnicianHandWavingAnimation", &CutsceneCabin::m_TechnicianHandWavingAnimation);
  fields.Required("m_TechnicianSwitchAnimation", &CutsceneCabin::m_TechnicianSwitchAnimation);
  fields.Operation("Skip", &CutsceneCabin::Skip);
}

Routine CutsceneCabin::Perform() {
  co_await Seconds{0.5f};
  const float voice = AudioController::PlaySound("pb-13", StreamGroup::VOICE);
  m_Nubba->Play(m_VodariSpeakAnimation, Rig::kLoop);
  staging::PlayThenLoop(*m_Technician, m_TechnicianSwitchAnimation, m_TechnicianIdleAnimation);
  // `PlaySound` answers with the length of the line, so Nubba's speaking loop lasts just as long
  // as the voice.
  co_await Seconds{voice};

  m_Nubba->Play(m_VodariInitAnimation, Rig::kLoop);
  co_await Seconds{1.5f};
  SwitchToNextScene();
}

void CutsceneCabin::Skip() {
  // Without this the waiting `Perform` would later change the scene a second time, and with the
  // chosen level already used up it would ask for the map.
  StopRoutines();
  SwitchToNextScene();
}

void CutsceneCabin::SwitchToNextScene() {
  // Taking the level and leaving `None` in its place keeps an old choice from deciding where the
  // next visit leads.
  const Scenes level = std::exchange(SelectedLevel::selectedLevel(), Scenes::None);
  staging::GoOnTo(level == Scenes::None ? Scenes::Map : level);
}
