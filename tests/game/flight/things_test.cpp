/*
 * Checks what the aircraft meets in flight: pickups, hazards and the sources that make drops.
 * Since the aircraft flies on, a test hangs each thing into the moving flight at a chosen offset,
 * which makes it touch or miss the aircraft for as long as needed. Moving it aside and back counts
 * as leaving and entering. Hits over a stretch of time and the player's counters show the effect.
 */
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/things/hazards.h"
#include "game/flight/things/pickups.h"
#include "tests/game/flight/level_fixture.h"

namespace things_test {

using namespace engine;
using namespace QorStudio;

class Things : public LevelFixture {
 protected:
  // Far enough from the aircraft to touch nothing.
  static constexpr Vec2 kAside{6, 3};

  /// At that offset from the aircraft, and travelling with it.
  Ref<Object> Bring(Ref<Object> object, Vec2 offset) {
    object->SetParent(At("Level/Flight"));
    object->SetXY(Aircraft().XY() + offset);
    return object;
  }

  static std::string Spawners() {
    std::string yaml;
    // Each name serves both as the spawner's own and as its pool's, which is why Spawn can find
    // the spawner by the pool's name. The doubled braces come out as single ones.
    for (const char* pool : {"Water", "Animal", "Fire", "Rock", "Geyser", "Icicle"}) {
      yaml += fmt::format("- {{name: {0}, with: {{QorStudio.CellSpawner: {{m_PoolObject: {0}}}}}}}\n", pool);
    }
    return yaml;
  }

  // The spawner is moved first, so that the object appears at the offset from its first frame.
  Ref<Object> Spawn(std::string_view pool, Vec2 offset) { return Bring(At(pool), offset)->Get<CellSpawner>()->Spawn(); }
};

TEST_F(Things, PickupsCountOnceAndFillTheirGauges) {
  Open(Spawners(), true);
  const Ref<Object> drop = Spawn("Water", {1, 1});
  const Ref<Object> animal = Spawn("Animal", {1, -1});
  EXPECT_THAT(std::string(animal->GetInChildren<Rig>()->CurrentClip()), testing::AnyOf("Fear1", "Fear2"));
  robot.Wait(1);
  EXPECT_EQ(Player::PickedWaterCount(), 1);
  EXPECT_EQ(Player::BasketAnimalsCount(), 1);
  EXPECT_FLOAT_EQ(GameController::PickedWaterFillIcon()->FillAmount(), 1 / 6.f);
  EXPECT_FLOAT_EQ(GameController::PickedAnimalsFillIcon()->FillAmount(), 1 / 6.f);
  EXPECT_FALSE(drop->IsActive() || animal->IsActive());
  EXPECT_EQ(drop->Parent(), GameController::IconTransform());
  // The two names are summed, so this asks for two sounds in all and leaves open which pickup
  // makes which.
  EXPECT_EQ(sounds.Count("Stolknovenie") + sounds.Count("BonusUp"), 2);
}

TEST_F(Things, TheGunnerPutsOutHazardsInRangeButCollectsNothingThere) {
  Open(Spawners(), true);
  const auto fire = Spawn("Fire", {3.5f, -2})->Get<Fire>();
  const auto rock = Spawn("Rock", {3.5f, -1})->Get<Rock>();
  // Lies at the very spot where the rock is put out, so the gunner's reach is shown to be wider
  // than that of picking up.
  Spawn("Water", {3.5f, -1});
  EXPECT_EQ(HitsWithin(1), 0);
  EXPECT_TRUE(fire->isExtinguished() && rock->isExtinguished());
  // A rock counts as an extinguished fire as well.
  EXPECT_EQ(Player::extinguishedFireCount(), 2);
  EXPECT_EQ(Player::PickedWaterCount(), 0);
}

TEST_F(Things, AFireHurtsOnceAndAGeyserOnlyWhileItErupts) {
  Open(Spawners(), true);
  Spawn("Fire", {-1.2f, 0.5f});
  EXPECT_EQ(HitsWithin(1), 1);
  EXPECT_EQ(sounds.Count("Tyshenie Ognya"), 1);

  const Ref<Object> geyser = Spawn("Geyser", {0, -3});
  // The geyser is touched for its first second without harm. It is then kept aside for another, so
  // that the next contact begins during the eruption.
  EXPECT_EQ(HitsWithin(1), 0);
  Bring(geyser, kAside);
  robot.Wait(1);
  Bring(geyser, {0, -3});
  EXPECT_EQ(HitsWithin(0.5f), 1);
}

TEST_F(Things, AnIcicleWaitsWhileTheStationIsOpen) {
  Open(Spawners());
  const Ref<Object> icicle = At("Icicle")->Get<CellSpawner>()->Spawn();
  EXPECT_NEAR(icicle->Position().x, -3.5f + 17.78f, 0.1f);
  robot.Wait(1);
  // The first pair of brackets fetches the event and the second raises it, which stands in for
  // opening the station.
  MiniGameManager::OnMainSceneClosed()();
  const float x = icicle->Position().x;
  robot.Wait(1);
  EXPECT_EQ(icicle->Position().x, x);
  MiniGameManager::OnMainSceneOpened()();
  robot.Wait(1);
  // It goes on from where it stopped, at 2.5 units a second, with nothing made up for the pause.
  EXPECT_NEAR(icicle->Position().x, x - 2.5f, 0.1f);
}

TEST_F(Things, LavaIsOneAreaAndHurtsAgainAfterALevelWasLeftInIt) {
  // The first visit ends with the aircraft still in lava B. The second must begin with a hit on
  // entry all the same, so nothing of that contact may carry over.
  for (int visit = 0; visit < 2; ++visit) {
    Open(
        "- {name: A, at: [0, 20], template: flight/things/lava}\n- {name: B, at: [0, 30], template: "
        "flight/things/lava}",
        true);
    const Ref<Object> first = Bring(At("A"), {0, -2});
    EXPECT_EQ(HitsWithin(2.5f), 2) << "on entry, and two seconds later";
    Bring(At("B"), {0.5f, -2});
    // Hits fall at 0, 2 and 4 seconds after the first entry. Entering B at 2.5 adds none, and
    // leaving A at 3 does not break the rhythm, as B still holds the aircraft: the hit at 4 comes.
    EXPECT_EQ(HitsWithin(0.5f), 0);
    Bring(first, kAside);
    EXPECT_EQ(HitsWithin(2), 1);
  }
}

TEST_F(Things, LavaStillHurtsAfterAStormLetGoOfTheAircraftInside) {
  Open(
      "- {name: Lava, at: [0, 20], template: flight/things/lava}\n- {name: Storm, at: [0, 30], template: "
      "flight/things/storm}",
      true);
  const Ref<Object> lava = Bring(At("Lava"), {0, -2});
  const Ref<Object> storm = Bring(At("Storm"), {0, 0});
  EXPECT_EQ(HitsWithin(0.5f), 1);
  Bring(storm, kAside);
  // Frames have to pass between the moves, or leaving and entering would never be noticed as
  // separate contacts.
  app.Frames(5);
  Bring(lava, kAside);
  app.Frames(5);
  Bring(lava, {0, -2});
  EXPECT_EQ(HitsWithin(0.5f), 1) << "the lava was left and entered again";
}

TEST_F(Things, ASourceMakesANewDropOnlyOnceTheAircraftHasLeft) {
  for (const char* source : {"heap", "solar-panel"}) {
    Open(fmt::format("- {{name: Source, at: [9, 0], template: flight/things/{}}}", source), true);
    const Ref<Object> object = Bring(At("Source"), kAside);
    const auto has_drop = [&] { return bool{object->GetInChildren<Water>()}; };
    robot.Until("a drop", has_drop, 3);
    Bring(object, {0, -2});
    // Four seconds are longer than a new drop takes to appear, so a source that refilled under the
    // aircraft would bring the count above 1.
    robot.Wait(4);
    EXPECT_EQ(Player::PickedWaterCount(), 1) << source;
    Bring(object, kAside);
    robot.Until("the next drop", has_drop, 3);
  }
}

}  // namespace things_test
