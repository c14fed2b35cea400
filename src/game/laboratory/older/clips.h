#pragma once

#include "engine/rig/rig.h"

namespace Deepmora {

/// Plays a clip once, and answers with the wait for its end.
inline engine::Seconds Act(engine::Rig& actor, std::string_view clip, int track = 0) {
  return {actor.Play(clip, engine::Rig::kOnce, track)->Length()};
}

}  // namespace Deepmora
