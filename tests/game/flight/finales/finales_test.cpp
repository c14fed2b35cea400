/*
 * Plays the five finales of the flight game, forest, volcano, avalanche, flood and landslide, by
 * touch alone. A table pairs each scene with the function that wins it, so the shared rules run
 * against them all: a win unlocks one level, and leaving early leaves no sound, hint or late
 * unlocking behind. The other tests look into single finales, their timing and their order of
 * steps. Each test starts an app of its own, but a finale entered from another one shares its
 * state, such as the hints already shown.
 */
#include "tests/play/roads/flight/finales.h"
#include "game/shell/scenes.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "engine/core/prefs.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/scenes.h"
#include "game/flight/finales/fire_hose.h"
#include "game/flight/finales/hose_finales.h"
#include "game/flight/level/tutorial_controller.h"
#include "game/shell/scene_loader.h"
#include "services/audio/audio_controller.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

using namespace engine;
using namespace Skyvarro::QorStudio;
using Qor::AudioController;
using Qor::Scenes;

namespace {

struct Finale {
  const char* scene;
  void (*finish)(play::Robot&);
};

constexpr Finale kForest{"GameForestExtinguish", play::FinishForest};
constexpr Finale kVolcano{"GameVolcanoExtinguish", play::FinishVolcano};
constexpr Finale kAvalanche{"GameAvalancheExtinguish", play::FinishAvalanche};
constexpr Finale kFlood{"GameFloodExtinguish", play::FinishFlood};
constexpr Finale kLandslide{"GameLandslideExtinguish", play::FinishLandslide};

/// A game that has just opened a finale.
struct Playing {
  // The app is opened straight on the finale, without passing the map.
  explicit Playing(const Finale& finale, RunSettings settings = {}) : app(::app::RegisterGame, std::move(settings)) {
    app.Start(finale.scene);
    app.Frames(2);
  }

  template <class T>
  Ref<T> Get(std::string_view path) {
    return robot.Find(path)->Get<T>();
  }
  void Enter(Scenes scene, const Finale& finale) {
    // Stays in the same running app, so what the player has seen in an earlier finale is still
    // remembered.
    Qor::SceneLoader::SwitchToScene(scene);
    robot.UntilUncovered(finale.scene);
  }

  TestApp app;
  StartedClips clips;
  play::Robot robot{app.App()};
};

// True if at least one of the looping sounds is still on; after a finale none may be.
bool AnyLoopPlays() {
  return std::ranges::any_of(std::array{"shlang", "voda", "ogon", "Serena", "Vistrel"},
                             [](const char* name) { return AudioController::IsSoundPlaying(name); });
}

class EveryFinale : public testing::TestWithParam<Finale> {};

TEST_P(EveryFinale, IsWonByTouchAndUnlocksOneLevel) {
  Playing game(GetParam());
  // Read before playing, so that the test asks for an increase of exactly one, whatever the
  // counter starts from.
  const int before = play::LevelCounter();
  GetParam().finish(game.robot);
  EXPECT_EQ(play::LevelCounter(), before + 1);
  EXPECT_EQ(game.clips.Count("victory"), 1);
  EXPECT_FALSE(AnyLoopPlays());
}

TEST_P(EveryFinale, LeavesNothingBehindWhenLeftWithAFingerDown) {
  Playing game(GetParam());
  game.robot.Press(Vec2{900, 360});
  // The player leaves while the finger is still down, so no lift reaches the finale before the
  // change begins. The 12 seconds on the map then give delayed calls the time to show themselves.
  game.robot.Back();
  game.robot.Release();
  game.robot.UntilUncovered("Map");
  game.robot.Wait(12);
  EXPECT_EQ(play::LevelCounter(), 0);
  EXPECT_FALSE(AnyLoopPlays());
  EXPECT_FALSE(TutorialController::isPlaying());
  EXPECT_EQ(game.clips.Count("p-49"), 0);
}

// Scene names consist of letters only, as GoogleTest demands of the names of parameterised tests.
INSTANTIATE_TEST_SUITE_P(Finales, EveryFinale, testing::Values(kForest, kVolcano, kAvalanche, kFlood, kLandslide),
                         [](const auto& finale) { return finale.param.scene; });

TEST(Finales, AvalancheAndFloodShowOneHintBetweenThem) {
  Playing game(kAvalanche);
  EXPECT_TRUE(TutorialController::isPlaying());
  // The hint shown in the avalanche counts as seen for the flood, while the forest still shows one
  // of its own.
  game.Enter(Scenes::GameFloodExtinguish, kFlood);
  EXPECT_FALSE(TutorialController::isPlaying());
  game.Enter(Scenes::GameForestExtinguish, kForest);
  EXPECT_TRUE(TutorialController::isPlaying());
}

TEST(Finales, LeavingJustAsTheShowEndsUnlocksAtMostOneLevel) {
  // The three moments lie close around the end of the show. Going back may come just before or
  // just after the unlocking, so 0 and 1 are both right; 2 would mean that both ways out had
  // counted.
  for (const float seconds : {4.2f, 4.9f, 5.1f}) {
    Playing game(kForest);
    for (const Ref<HoseTarget>& fire : FindAll<HoseTarget>()) play::HoseDown(game.robot, fire);
    game.robot.Wait(seconds);
    game.robot.Back();
    game.robot.UntilUncovered("Map");
    game.robot.Wait(3);
    EXPECT_EQ(scenes::Active().Name(), "Map");
    EXPECT_LE(play::LevelCounter(), 1);
  }
}

TEST(Hose, RunsOnlyUnderAFingerThatLandedWhileTimeRan) {
  Playing game(kForest);
  clock::SetScale(0);
  game.robot.Press(play::InWorld{{0, 3}});
  EXPECT_FALSE(FireHose::isActive());
  // The finger has to lift before time runs again: the hose needs a new press.
  game.robot.Release();

  clock::SetScale(1);
  game.robot.Press(play::InWorld{{0, 3}});
  EXPECT_TRUE(FireHose::isActive());
  EXPECT_TRUE(AudioController::IsSoundPlaying("shlang"));
  game.robot.Release();
  EXPECT_FALSE(FireHose::isActive());
  EXPECT_FALSE(AudioController::IsSoundPlaying("shlang"));
}

TEST(Hose, CountsATargetOnceHoweverLongItIsHeld) {
  // The counters are static functions, so they can be called without the finale's object.
  for (const auto& [finale, count] : {std::pair{kForest, &MiniGameForestExtinguish::extinguishCount},
                                      std::pair{kVolcano, &MiniGameVolcanoExtinguish::extinguishCount}}) {
    Playing game(finale);
    game.robot.Hold(play::InWorld{{0, 0}}, 6);  // where the hint rubs
    EXPECT_EQ(count(), 1) << finale.scene;
  }
}

TEST(Volcano, NeglectedLavaPulsesRedUntilItIsHosed) {
  Playing game(kVolcano);
  const auto crust = game.Get<Sprite>("Pools/Top");
  const auto is_red = [&] { return crust->color.g < 0.9f; };
  // Neglected lava stays calm for 9.5 seconds and must redden within the next 3.
  EXPECT_FALSE(game.robot.Within(9.5f, is_red));
  game.robot.Until("the pulse", is_red, 3);
  game.robot.Until("its ebb", [&] { return crust->color.a < 0.37f; });

  // Touched in the middle of the pulse, for only a tenth of a second. That must start the whole
  // wait again, so another 9.5 calm seconds follow before the next pulse.
  game.robot.Hold(play::InWorld{{0, 0}}, 0.1f);
  EXPECT_FALSE(game.robot.Within(9.5f, is_red));
  EXPECT_TRUE(game.robot.Within(3, is_red));
}

TEST(Volcano, EruptsUntilTheLastPoolIsCool) {
  Playing game(kVolcano);
  const auto eruption = game.Get<Particles>("Eruption");
  for (const Ref<HoseTarget>& pool : FindAll<HoseTarget>()) {
    EXPECT_TRUE(eruption->IsPlaying());
    // The size is read anew for each pool, since every cooled pool has to shrink the eruption
    // further; after the last one it stops altogether.
    const float size = eruption->start_size;
    play::HoseDown(game.robot, pool);
    game.robot.Wait(1.5f);
    EXPECT_LT(eruption->start_size, size);
  }
  EXPECT_FALSE(eruption->IsPlaying());
}

TEST(Avalanche, IceYieldsOnlyAfterTheSnowAndThenAllGoIndoors) {
  Playing game(kAvalanche);
  const auto ice = game.Get<ExtinguishableIce>("Ice/Lintel");
  // Eleven seconds of water on the ice while the snow still lies: it must not fade at all, and the
  // spoken advice comes once.
  game.robot.Hold(play::Spot(ice).Middle(), 11);
  EXPECT_EQ(ice->Alpha(), 1);
  EXPECT_EQ(game.clips.Count("p-49"), 1);

  for (const auto& snow : game.robot.Find("Snow")->GetAllInChildren<HoseTarget>()) play::HoseDown(game.robot, snow);
  // With the snow gone and the ice left there is no victory, however long the player waits, and
  // the advice isn't repeated.
  game.robot.Wait(20);
  EXPECT_EQ(game.clips.Count("p-49"), 1);
  EXPECT_EQ(game.clips.Count("victory"), 0);

  for (const auto& block : game.robot.Find("Ice")->GetAllInChildren<HoseTarget>()) play::HoseDown(game.robot, block);
  game.robot.Wait(4);
  const auto house = game.Get<Rig>("House");
  EXPECT_EQ(house->CurrentClip(1), "ClosedDoor");
  EXPECT_EQ(house->Attachment("light"), "light");
  for (const char* name : {"Cat", "Panda", "Dog"}) {
    // A lower order is drawn first, so the animals disappear behind the house.
    EXPECT_LT(game.Get<RigRenderer>(name)->order, house->Get<RigRenderer>()->order);
    EXPECT_NEAR(game.robot.Find(name)->XY().x, game.robot.Find("Doorstep")->XY().x + 1, 0.01f);
  }
}

TEST(Flood, AWrongRockOrAFarDropChangesNothing) {
  Playing game(kFlood);
  const Ref<Sprite> gap = play::OpenGap();
  const Ref<Rock> right = play::RockFor(*gap);
  // Picks a rock other than the right one, for rocks found in the order of their ids: the second
  // if the right one has id 0, else the first.
  const Ref<Rock> wrong = FindAll<Rock>().at(right->id == 0 ? 1 : 0);
  game.robot.Tap(wrong);
  game.robot.Drag(wrong, gap);
  // The right rock is let go 2.2 units above the gap, which is too far away to count.
  game.robot.Drag(right, play::InWorld{gap->GetObject().XY() + Vec2{0, 2.2f}});
  game.robot.Wait(1);
  EXPECT_EQ(play::OpenGap(), gap);
  for (const Ref<Rock>& rock : {right, wrong}) EXPECT_EQ(rock->GetObject().LocalPosition(), rock->startingPos);
}

TEST(Flood, ADoubleTapFillsOneGap) {
  Playing game(kFlood);
  int gaps = 0;
  while (const Ref<Sprite> gap = play::OpenGap()) {
    // Taken before the first tap, so both taps hit the same place even though a copy of the rock
    // is flying by then.
    const Vec2 spot = play::Spot(play::RockFor(*gap)).Grip();
    game.robot.Tap(spot);
    game.robot.Wait(0.25f);  // the flying copy has left the button by then
    game.robot.Tap(spot);
    game.robot.Wait(1);
    // One sound for each round, although the rock was tapped twice.
    ASSERT_EQ(game.clips.Count("Led 3"), ++gaps);
  }
  EXPECT_EQ(gaps, game.robot.Find("Gaps")->ChildCount());
  play::ReachMap(game.robot);
  EXPECT_EQ(play::LevelCounter(), 1);
}

TEST(Flood, ReachesTheMapPastAPhonesRatingPrompt) {
  Playing game(kFlood, {.device = "phone"});
  game.robot.Wait(70);
  play::FinishFlood(game.robot);
  // Shows that the prompt really came up on the way; otherwise reaching the map would prove
  // nothing about it.
  EXPECT_EQ(Prefs::GetInt("ViewRateMe"), 1);
  EXPECT_EQ(play::LevelCounter(), 1);
}

TEST(Landslide, TheJeepWaitsForEveryBoulderInWhateverOrderTheyBurst) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    Playing game(kLandslide, {.seed = seed});
    const auto jeep = game.Get<Rig>("Jeep");
    // Seeded dice pick the boulders, so a failing order can be played again.
    Dice dice(seed);
    for (std::size_t left = FindAll<ExplosionRock>().size(); left > 0; --left) {
      // Gives the jeep time to drive off after a burst; checked at once, "Idle" could still be its
      // last stop.
      game.robot.Wait(2);
      game.robot.Until("the jeep to stop", [&] { return jeep->CurrentClip() == "Idle"; });
      const auto boulders = play::BouldersInView();
      ASSERT_FALSE(boulders.empty());
      for (const auto& boulder : boulders) EXPECT_GT(boulder->GetObject().XY().x, jeep->GetObject().XY().x + 4);
      // Asked before each tap, the last one included, so the victory can't come while a boulder is
      // left.
      EXPECT_EQ(game.clips.Count("victory"), 0);
      game.robot.Tap(boulders.at(dice.Bits() % boulders.size()));
    }
    EXPECT_EQ(game.clips.Count("victory"), 1);
  }
}

TEST(Landslide, FiresOnlyWellAheadAndSoundsUntilAfterTheLastShot) {
  Playing game(kLandslide);
  const auto jeep = game.Get<Rig>("Jeep");
  game.robot.Until("the first pile", [&] { return jeep->CurrentClip() == "Idle"; });
  const float x = jeep->GetObject().XY().x;
  // The limit lies about 4 units ahead of the jeep: a tap at 3.8 is ignored, and one at 4.2 fires.
  game.robot.Tap(play::InWorld{{x + 3.8f, 4}});
  EXPECT_EQ(game.clips.Count("Vistrel"), 0);

  for (int shot = 0; shot < 20; ++shot) {  // faster than the bullets come back
    game.robot.Tap(play::InWorld{{x + 4.2f, 4}});
    EXPECT_TRUE(AudioController::IsSoundPlaying("Vistrel"));
  }
  game.robot.Wait(0.3f);
  EXPECT_TRUE(AudioController::IsSoundPlaying("Vistrel"));
  // Adds up to 0.7 seconds since the last tap. The sound must still be on at 0.3 and off now, so
  // each shot has to put off its end.
  game.robot.Wait(0.4f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("Vistrel"));
  EXPECT_FALSE(play::FindActive("Shots/A"));
}

}  // namespace
