/*
 * Picks a random skin for the driver and walks it to a point, reporting the arrival later through
 * an event and then the given callback.
 */
#include "game/carservice/car/driver.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/tween/placement.h"

namespace {

constexpr std::array kSkins = {"CatGirl",    "DogBoy",   "NubbaBoy",   "PandaGirl", "NubbaGirl", "GiraffeGirl",
                               "GiraffeBoy", "PandaBoy", "RaccoonBoy", "RhinoBoy",  "RhinoGirl"};

}  // namespace

void Driver::Describe(engine::Fields<Driver>& fields) {
  fields.Required("skeletonAnimationDriver", &Driver::skeletonAnimationDriver);
  fields.Operation("SadDriverInCar", &Driver::SadDriverInCar);
  fields.Operation("HappyDriverInCar", &Driver::HappyDriverInCar);
  fields.Operation("TurnDriver", &Driver::TurnDriver);
  fields.Operation("AssignRandomDriver", &Driver::AssignRandomDriver);
  fields.Operation("HandWaving", &Driver::HandWaving);
}

void Driver::AssignRandomDriver() {
  // The upper bound itself is not drawn, so the 11 skins give 0 to 10, each a valid index.
  const int drawn = engine::chance::Range(0, static_cast<int>(kSkins.size()));
  skeletonAnimationDriver->SetSkin(kSkins[static_cast<std::size_t>(drawn)]);
}

void Driver::MoveDriver(bool moveRight, float speed, engine::Vec3 position, Complete complete,
                        std::string_view driverAnimation) {
  // moveRight only sets which way the driver faces; the direction of the walk follows from
  // position. The animation is not stopped on arrival, so a listener or the callback has to start
  // the next one.
  TurnDriver(!moveRight);
  SetAnim(driverAnimation, engine::Rig::kLoop);
  engine::tween::MoveXTo(skeletonAnimationDriver, position.x, speed)
      .BySpeed()
      .Linear()
      .OnComplete(this, [this, complete] {
        DriverFinishedMoving();
        complete();
      });
}
