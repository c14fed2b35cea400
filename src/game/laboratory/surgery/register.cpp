/*
 * Adds the components of the sick bay and the operating room, including patches and scanner, to
 * the engine's registry.
 */
#include "game/laboratory/surgery/register.h"

#include "game/laboratory/surgery/operating_room_playground.h"
#include "game/laboratory/surgery/room.h"

namespace Deepmora {

void RegisterSurgery(engine::Registry& registry) {
  registry.Add<Room, OperatingRoomPlayground, ScannerController, InternalOrgan, HoleOfOrgane>();
  registry.Add<Patch, ButtonOfPanel, Tray>();
}

}  // namespace Deepmora
