/*
 * Adds the rig components to a registry and has files with the rig suffix loaded by name.
 */
#include "engine/rig/register.h"

#include "engine/rig/bone_follower.h"
#include "engine/rig/rig_graphic.h"
#include "engine/rig/rig_renderer.h"

namespace engine {

void RegisterRig(Registry& registry) {
  registry.Add<Rig, RigRenderer, ui::RigGraphic, BoneFollower>();
  registry.AddFileKind(RigFile::kSuffix, [](std::string_view name) { RigFile::Load(name); });
}

}  // namespace engine
