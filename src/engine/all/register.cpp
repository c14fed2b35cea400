#include "engine/all/register.h"

#include "engine/audio/register.h"
#include "engine/input/register.h"
#include "engine/render/graphics.h"
#include "engine/ui/register.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  RegisterInput(registry);
  RegisterRender(registry);
  RegisterUi(registry);
  RegisterAudio(registry);
}

}  // namespace engine
