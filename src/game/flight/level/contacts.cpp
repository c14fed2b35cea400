/*
 * Stores the handlers that the trigger's overlap methods call later; a second Init replaces all
 * three, also with empty ones.
 */
#include "game/flight/level/contacts.h"

#include "engine/core/log.h"

namespace QorStudio {

void ObjectTrigger::Init(ColliderDelegate enterDelegate, ColliderDelegate exitDelegate, ColliderDelegate stayDelegate) {
  engine::log::Info("{}.Init()", Name());
  m_ColliderEnterDelegate = std::move(enterDelegate);
  m_ColliderExitDelegate = std::move(exitDelegate);
  m_ColliderStayDelegate = std::move(stayDelegate);
}

}  // namespace QorStudio
