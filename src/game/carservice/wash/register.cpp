/*
 * Adds the component types of the car wash scene to the engine's registry in two calls: first the
 * controller, car, foam and tools, then the rubbing and painting masks.
 */
#include "game/carservice/wash/register.h"

#include "game/carservice/masks/floor_cloth.h"
#include "game/carservice/masks/mask_camera.h"
#include "game/carservice/masks/painting_texture.h"
#include "game/carservice/masks/rubbed_masks.h"
#include "game/carservice/wash/car_wash_controller.h"
#include "game/carservice/wash/foam.h"

namespace CarWashScene {

void RegisterCarWash(engine::Registry& registry) {
  registry.Add<CarWashController, Car, Hose, Foam, WashCloth, Cleaner, Fan>();
  registry.Add<MaskCarWash, MaskAlpha, MaskCamera, Cleaning, FloorCloth, PaintingTexture>();
}

}  // namespace CarWashScene
