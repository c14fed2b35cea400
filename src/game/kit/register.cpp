/*
 * Hands the kit's component types to the engine's registry and hooks two set-up functions in ahead
 * of the first scene. The types are grouped loosely by use, and each must be fully declared here,
 * which is why their headers are included.
 */
#include "game/kit/register.h"

#include "game/kit/alignment.h"
#include "game/kit/aspect_manager.h"
#include "game/kit/decor.h"
#include "game/kit/edge_button.h"
#include "game/kit/fill_bar.h"
#include "game/kit/finger_demo.h"
#include "game/kit/finger_manager.h"
#include "game/kit/hint_script.h"
#include "game/kit/indicator.h"
#include "game/kit/line_renderers.h"
#include "game/kit/looper_3d.h"
#include "game/kit/multi_scale_camera.h"
#include "game/kit/outline.h"
#include "game/kit/pool_manager.h"
#include "game/kit/random_skins.h"
#include "game/kit/sound_cue.h"
#include "game/kit/sprite_button.h"
#include "game/kit/timers.h"
#include "game/kit/tutorial_manager.h"

void RegisterKit(engine::Registry& registry) {
  registry.Add<HintScript, ShakeHint, Qor_Tutorials::Finger, Tutorial::TutorialManager>();
  registry.Add<Test, TestBtn, InterfaceAnimationController>();
  registry.Add<Alignment, AspectAction, AspectCamera, AspectObject, EdgeButton, MultiScaleCamera>();
  registry.Add<FillBar, Indicator, Outline, outline_res, SoundCue, SpriteButton>();
  // `Pool` is not listed, as it is a plain struct held by `PoolManager` and not a component.
  registry.Add<AutoDestroy, DedTime, PoolManager, RandomSkeletonAnimation, SkeletonsRandomSkinsController,
               TimedEventCaller>();
  // `LoopObject3D` is listed beside the two classes derived from it because it is also usable by
  // itself.
  registry.Add<CloudMovement, DecorFlyOutGUI, DecorMoveBy, DecorRotate, FXBlock, GroundRotate, Looper3D, LoopObject3D,
               LoopObject3DDisable, LoopObject3DSprite, NewBehaviourScript, SlingRenderer, Spawn, UseLineRenderer>();
  // These are passed as functions to be called later, not called during registration.
  registry.BeforeFirstScene(&AspectManager::Init);
  registry.BeforeFirstScene(&FingerManager::Init);
}
