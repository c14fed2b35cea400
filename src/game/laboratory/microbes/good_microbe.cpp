/*
 * Moves and animates the good microbe on the game's orders. isEats bars new swims, while StopMove
 * ends the current one; a caller that wants it to hold still needs both.
 */
#include "game/laboratory/microbes/good_microbe.h"

#include "engine/tween/placement.h"
#include "game/laboratory/cutscenes/staging.h"

using namespace engine;

namespace {

// Gives a steady four units a second: a swim of 8 units takes 2 s.
constexpr float kSecondsPerUnit = 0.25f;

}  // namespace

void GoodMicrobeController::Describe(Fields<GoodMicrobeController>& fields) {
  fields.Required("microbe", &GoodMicrobeController::microbe);
  fields.Required("centerHead", &GoodMicrobeController::centerHead);
  fields.Required("fx", &GoodMicrobeController::fx);
}

void GoodMicrobeController::OnFirstFrame() {
  microbe->SetSkin("Slim");
  microbe->Play("Idle", Rig::kLoop);
  microbe->on_end += {this, &GoodMicrobeController::OnClipEnd};
}

void GoodMicrobeController::OnClipEnd(const Take& take) {
  // The name must match in full, so the finale's "HappinessWithSuit" does not lift the bar on
  // swimming.
  if (take.ClipName() == "Happiness") isEats = false;
}

void GoodMicrobeController::MoveTo(Vec2 point) {
  if (isEats) return;
  StopMove();
  microbe->Play("Walk", Rig::kLoop);
  const float seconds = glm::distance(GetObject().XY(), point) * kSecondsPerUnit;
  moveTween = tween::MoveTo(this, Vec3(point, 0), seconds).Linear().OnComplete(this, [this] {
    microbe->Play("Idle", Rig::kLoop);
  });
}

void GoodMicrobeController::Collision() { staging::PlayThenLoop(*microbe, "Collision", "Idle"); }

void GoodMicrobeController::PumpUp() {
  fx->Play();
  microbe->SetSkin("Big");
  staging::PlayThenLoop(*microbe, "Happiness", "Idle");
}
