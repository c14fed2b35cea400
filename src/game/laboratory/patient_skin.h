#pragma once

#include "engine/rig/rig.h"
#include "game/laboratory/buffer.h"

namespace Deepmora {

/// Gives the rig the skin of whoever was brought aboard last. If nobody was, it keeps its own.
inline void DressAsPatient(engine::Rig& rig) {
  const auto skin = Qor::BufferManager::GetVar<std::string>(Buffer::Vars::BioCharacterSkin);
  if (!skin.empty()) rig.SetSkin(skin);
}

}  // namespace Deepmora
