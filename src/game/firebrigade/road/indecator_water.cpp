/*
 * Raises the gauge by a short tween and checks for a full tank only when that tween is done.
 */
#include "game/firebrigade/road/indecator_water.h"

#include "engine/tween/looks.h"
#include "game/firebrigade/road/road_location.h"

using namespace engine;

namespace {

constexpr float kLeastWater = 0.1f;
constexpr float kFillSeconds = 0.2f;

}  // namespace

void IndecatorWater::Describe(Fields<IndecatorWater>& fields) { fields.Required("notch", &IndecatorWater::notch); }

void IndecatorWater::AddWater(float value) {
  // At 0.5, a value of 0.02 is raised to 0.1, so the gauge climbs to 0.6.
  tween::FillTo(notch, waterCount() + std::max(value, kLeastWater), kFillSeconds).OnComplete(this, [this] {
    if (waterCount() >= 1) RoadLocation::Instance->End();
  });
}
