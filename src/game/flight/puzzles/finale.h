#pragma once

#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {

/// Every sound but the music stops, and the fade begins, unless the child is on the way home already.
inline void GoToFinale(Qor::Scenes finale) {
  Qor::AudioController::ReleaseLeaveMusic();
  Qor::GoOnTo(finale);
}

/// The same by way of the popup.
inline void OfferFinale(engine::Owner owner, Qor::Scenes finale) {
  NextLevel::Show({owner, [finale] { GoToFinale(finale); }});
}

}  // namespace QorStudio
