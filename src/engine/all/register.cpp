#include "engine/all/register.h"

#include "engine/audio/register.h"
#include "engine/input/register.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  RegisterInput(registry);
  RegisterAudio(registry);
}

}  // namespace engine
