#pragma once

#include "engine/render/sprite.h"
#include "game/flight/finales/explosion_rock.h"
#include "game/flight/finales/flood_finale.h"
#include "game/flight/finales/hose_targets.h"
#include "tests/play/robot.h"

namespace play {

// Each waits for its scene, wins it, watches the closing show and ends on the map.

void FinishForest(Robot& robot);
void FinishVolcano(Robot& robot);
void FinishAvalanche(Robot& robot);
/// By taps, double taps and drags in turn.
void FinishFlood(Robot& robot);
void FinishLandslide(Robot& robot);

// Their single steps.

/// Holds a still finger on the target until it has yielded.
void HoseDown(Robot& robot, engine::Ref<Skyvarro::QorStudio::HoseTarget> target);
/// The dam's open gap, or empty.
engine::Ref<engine::Sprite> OpenGap();
engine::Ref<Skyvarro::QorStudio::Rock> RockFor(const engine::Sprite& gap);
/// The whole ones that are on the screen.
std::vector<engine::Ref<Skyvarro::QorStudio::ExplosionRock>> BouldersInView();

}  // namespace play
