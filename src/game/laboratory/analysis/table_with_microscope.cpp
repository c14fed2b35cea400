/*
 * Plays the table animation of the current sample under music and a voice line, then moves on to
 * the microscope scene.
 */
#include "game/laboratory/analysis/table_with_microscope.h"

#include "game/laboratory/buffer.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;

void TableWithMicroscope::Describe(Fields<TableWithMicroscope>& fields) {
  fields.Required("m_TableAnimation", &TableWithMicroscope::m_TableAnimation);
  fields.Add("m_AnimationNames", &TableWithMicroscope::m_AnimationNames);
}

Routine TableWithMicroscope::Perform() {
  AudioController::PlayMusic("Loop 24 song");
  const int sample = BufferManager::GetVar<int>(Buffer::Vars::NumberAnalyzis);
  // The stored sample number is the index into the names, and `at` throws when there is no name
  // for it.
  const float length = m_TableAnimation->Play(m_AnimationNames.at(sample))->Length();

  co_await Seconds{0.5f};
  AudioController::PlaySound("nb-6", StreamGroup::VOICE);
  // The full length is waited after the half second above, so an animation of 2 s leaves the scene
  // 2.5 s after it began.
  co_await Seconds{length};
  staging::GoOnTo(Scenes::Microscope);
}
