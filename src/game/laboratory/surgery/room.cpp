/*
 * Sets up the sick bay in its first frame and does nothing afterwards: it dresses the patient,
 * starts the music, points the tutorial's finger at a spot and plays a voice line.
 */
#include "game/laboratory/surgery/room.h"

#include "game/laboratory/patient_skin.h"
#include "game/laboratory/tutorial_controller.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using namespace Qor;

void Room::Describe(Fields<Room>& fields) {
  fields.Required("m_Character", &Room::m_Character);
  fields.Required("point", &Room::point);
}

void Room::OnFirstFrame() {
  DressAsPatient(*m_Character);
  AudioController::PlayMusic("Loop 28 song");
  TutorialController::Instance->TapToPoint(point->XY());
  TutorialController::Instance->CurrentSceneTutorialEnd();
  AudioController::PlaySound("nb-56", StreamGroup::VOICE);
}

}  // namespace Deepmora
