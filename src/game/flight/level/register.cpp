/*
 * Gives the engine's registry the component types of the flight level, in groups that run from
 * game flow through terrain and camera to hazards and sky. Beyond the types it adds one hook, by
 * which the tutorial controller comes into being without any scene placing it.
 */
#include "game/flight/level/register.h"

#include "game/flight/animation_button.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/level/game_over_controller.h"
#include "game/flight/level/on_tap_checker.h"
#include "game/flight/level/player.h"
#include "game/flight/level/time_manager.h"
#include "game/flight/level/tutorial_controller.h"
#include "game/flight/sky/clouds_manager.h"
#include "game/flight/sky/sky_manager.h"
#include "game/flight/sky/sprite_full_screen.h"
#include "game/flight/sky/tint.h"
#include "game/flight/terrain/cell_manager.h"
#include "game/flight/terrain/looper.h"
#include "game/flight/terrain/scrolling.h"
#include "game/flight/things/damage_areas.h"
#include "game/flight/things/hazards.h"
#include "game/flight/things/pickups.h"
#include "game/flight/things/water_sources.h"

namespace QorStudio {

void RegisterLevels(engine::Registry& registry) {
  registry.Add<GameController, OnTapChecker, GameOverController, TimeManager, AnimationButton>();
  registry.Add<Player, ObjectTrigger, ObjectCollision>();
  registry.Add<CellManager, Cell, CellSpawner, Looper, LoopObject, LoopObjectSprite, LoopDisable>();
  registry.Add<CameraFollow, CameraController, MovingObject, MovingPlayerObject, ParallaxBackground>();
  registry.Add<Water, Animal, SmolderingObject, SolarPanel>();
  registry.Add<Fire, Fountain, Rock, Fireball, Icicle, Geyser, ColliderDamage, ColliderLava>();
  registry.Add<SkyManager, CloudsManager, Sun, SpriteFullScreen, GlobalColor, SpriteRendererColorObject,
               SkeletonAnimationColorObject, ImageColorObject, SpriteRendererAlphaColorObject>();
  // TutorialController's static calls go through `instance`, which is claimed while Init runs, so
  // the hook has to come before any scene that may use them. The name is spelled out because this
  // function is in the outermost QorStudio, and the controller in the one nested in Skyvarro.
  registry.BeforeFirstScene(&Skyvarro::QorStudio::TutorialController::Init);
}

}  // namespace QorStudio
