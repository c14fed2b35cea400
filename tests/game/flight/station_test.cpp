/*
 * Plays the station where the aircraft drops its rescued animals, from the flight through six
 * drops to the puzzle that follows. A test flies a level, fills the basket and passes the popup,
 * which opens the station within the same scene; drops then fill the gauge. The saved animals, the
 * water and the tutorial flag are kept outside the station, so tests set them before it opens.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "engine/core/prefs.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/level/player.h"
#include "game/flight/station/mini_game_station.h"
#include "game/flight/station/player_station.h"
#include "game/flight/station/station_animal.h"
#include "game/kit/finger.h"
#include "game/shell/next_level.h"
#include "tests/play/roads/flight_steps.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace station_test {

using namespace engine;
using namespace QorStudio;
using testing::Each;
using testing::SizeIs;

// Marks the station's tutorial as already shown, so that no finger holds up the drops; the test of
// the finger deletes that mark again. The puzzle scene is replaced by an empty one, as only the
// arrival there matters.
class Station : public testing::Test {
 protected:
  Station() {
    app.WriteScene("GameRefillPipes", "objects: [{name: Main Camera, with: {Camera: }}]");
    Prefs::SetInt("TutorialInGame", 3);
    Prefs::SetInt(PlayerStation::shownLevelTutorialKey, 1);
  }

  void Fly(const std::string& level = "GameForest") {
    level_ = level;
    app.Start(level);
    app.Wait(0.5f);
  }

  // Needs Fly first, which stores the level's name: the station is uncovered under that same scene
  // name.
  void FillBasketAndGoOn() {
    Player::SetBasketAnimalsCount(Player::BASKET_ANIMALS_SLOTS);
    play::PassNextLevel(robot);
    robot.Find<MiniGameStation>();
    robot.UntilUncovered(level_);
  }

  float Gauge() { return robot.Find("Station gauge/Fill")->Get<ui::Image>()->FillAmount(); }

  // One clip name per animal dropped so far, so the list's size also tells how many there are. The
  // names are copied into strings of their own.
  static std::vector<std::string> AnimalClips() {
    std::vector<std::string> clips;
    for (const auto& animal : FindAll<StationAnimal>()) clips.emplace_back(animal->Get<Rig>()->CurrentClip());
    return clips;
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};

 private:
  std::string level_;
};

TEST_F(Station, IsSilentInFlightAndSixLandingsFillTheGaugeAndLeadToThePuzzle) {
  const StartedClips heard;
  Fly();
  EXPECT_EQ(heard.Count("voda 1"), 0);
  FillBasketAndGoOn();
  EXPECT_EQ(heard.Count("voda 1"), 1);
  EXPECT_EQ(Player::BasketAnimalsCount(), 0);

  // One tap more than there are animals; the seventh must drop nothing.
  for (int tap = 0; tap < 7; ++tap) play::DropAnimal(robot);
  EXPECT_THAT(AnimalClips(), SizeIs(6));
  robot.Until("the popup", &NextLevel::IsOpen);
  EXPECT_EQ(Player::savedAnimalCount(), 6);
  EXPECT_EQ(Gauge(), 1);

  play::PassNextLevel(robot);
  robot.UntilUncovered("GameRefillPipes");
  EXPECT_EQ(clock::Scale(), 1);
}

TEST_F(Station, AMissCountsAmongTheSixButEarnsNoWaterAndIsRemarkedOnOnce) {
  Fly();
  // Water picked up in flight is the gauge's starting level: 2 of 6 here, still 2 after five
  // misses, and 3 after the one good landing.
  Player::SetPickedWaterCount(2);
  FillBasketAndGoOn();
  // Created only now, so that it counts what is said about the drops and nothing from the flight
  // before.
  const StartedClips heard;
  for (int tap = 0; tap < 5; ++tap) play::DropAnimal(robot, false);
  robot.Wait(4);
  EXPECT_THAT(AnimalClips(), Each("WaterIdle"));
  EXPECT_EQ(heard.Count("p-14"), 1);
  EXPECT_FLOAT_EQ(Gauge(), 2.f / 6);

  play::DropAnimal(robot);
  // The popup comes after the sixth drop, whether or not the earlier ones landed.
  robot.Until("the popup", &NextLevel::IsOpen);
  EXPECT_FLOAT_EQ(Gauge(), 3.f / 6);
}

TEST_F(Station, OnASquareScreenTheGaugeKeepsItsCornerSizeWhileStarsArrive) {
  app.Settings().screen_size = {1024, 768};
  app.Restart();
  Fly();
  FillBasketAndGoOn();
  const Ref<Object> gauge = robot.Find("Station gauge");
  // As large as at 16:9 against the screen's height, where the canvas shrinks the rest to 0.8.
  const float grown = (768.f / 720) / 0.8f;
  // That is 1.0667 / 0.8, or about 1.333. It is checked again after a star has arrived, since an
  // animation that ended at a scale of 1 would undo it.
  EXPECT_NEAR(gauge->LocalScale().x, grown, 1e-3);
  play::DropAnimal(robot);
  robot.Until("a star in the gauge", [&] { return Gauge() > 0; });
  robot.Wait(1);
  EXPECT_NEAR(gauge->LocalScale().x, grown, 1e-3);
}

TEST_F(Station, InTheMountainsItIsSnowyAndAMissEndsInIce) {
  Fly("GameAvalanche");
  FillBasketAndGoOn();
  EXPECT_EQ(robot.Find("Station/Island")->Get<Sprite>()->picture, Picture::Load("flight/station/avalanche#island"));
  play::DropAnimal(robot, false);
  robot.Wait(4);
  // The same miss ends in WaterIdle at the forest's station.
  EXPECT_THAT(AnimalClips(), testing::ElementsAre("WaterIdleInIce"));
}

TEST_F(Station, TheFirstTimeTheAircraftWaitsOverThePlatformUnderAFinger) {
  Prefs::Delete(PlayerStation::shownLevelTutorialKey);
  Fly();
  FillBasketAndGoOn();
  const auto finger = robot.Find<Qor_Tutorials::Finger>();
  const Object& aircraft = robot.Find<PlayerStation>()->GetObject();
  robot.Wait(3);
  EXPECT_NEAR(aircraft.Position().x, 0, 1.05f);
  // The tutorial is recorded as shown while the finger still waits, before any tap.
  EXPECT_EQ(Prefs::GetInt(PlayerStation::shownLevelTutorialKey), 1);

  robot.Tap("Drop");
  EXPECT_FALSE(finger->GetObject().IsActive());
  // A negative x scale means the aircraft has turned round to fly left, so its position now is
  // that of the far turn.
  robot.Until("the far turn", [&] { return aircraft.LocalScale().x < 0; });
  EXPECT_NEAR(aircraft.Position().x, 4.44f, 0.1f);
}

TEST_F(Station, ClosingItBringsTheAircraftBackToTheFlight) {
  Fly();
  FillBasketAndGoOn();
  MiniGameStation::instance->CloseMiniGame();
  // Control returns to the player only once the way back is over, so the station and the
  // aircraft's scale are checked after that.
  robot.Until("the flight", &Player::enableMovement);
  EXPECT_FALSE(FindFirst<MiniGameStation>());
  EXPECT_EQ(robot.Find<Player>()->GetObject().LocalScale().y, 1);
}

}  // namespace station_test
