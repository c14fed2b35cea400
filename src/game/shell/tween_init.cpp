/*
 * Stops the tweens when the pause manager reports a pause and plays them again when the pause
 * ends.
 */
#include "game/shell/tween_init.h"

#include <utility>
#include <vector>

#include "engine/core/run.h"
#include "engine/tween/tween.h"
#include "framework/core/awake_static.h"
#include "framework/core/pause_manager.h"

namespace Qor {
namespace {

engine::PerRun<std::vector<engine::Tween>> paused_tweens;

}  // namespace

void TweenInit::InitDefault() {
  AwakeStatic::Done();
  PauseManager::OnPause() += &OnPause;
}

void TweenInit::OnPause(bool paused) {
  if (paused) {
    // Comes before the list is taken, so that the list includes the tweens stopped here.
    engine::tween::PauseAll();
    *paused_tweens = engine::tween::Paused();
  } else {
    // The list is emptied before the first Play, so a second resume finds nothing to play.
    for (const engine::Tween& tween : std::exchange(*paused_tweens, {})) tween.Play();
  }
}

}  // namespace Qor
