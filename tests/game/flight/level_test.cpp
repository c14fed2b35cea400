/*
 * Plays flight levels through the robot and checks the rules of flying, pausing, winning, pooling
 * and scrolling. Tests either open the bare level, adding just the objects they need, or enter a
 * real scene. They then steer with presses, or set the player's counts directly to reach a state
 * sooner, and read the result from the aircraft, the camera, the clock and the stored preferences.
 * Game state is largely static, so the order of selecting, opening and counting matters.
 */
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/terrain/cell.h"
#include "game/flight/transport_manager.h"
#include "game/kit/pool_manager.h"
#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "tests/game/flight/level_fixture.h"
#include "tests/play/roads/flight/flying.h"
#include "tests/play/roads/shell.h"

namespace level_test {

using namespace engine;
using namespace QorStudio;
using play::InWorld;
using Qor::Scenes;

using Level = LevelFixture;

MATCHER_P2(IsNear, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.1f; }

// The basket leans forward with the balloon up to 15.75 degrees and back up to 18; from 180 degrees on it leans back.
TEST(Basket, LeansWithTheBalloonByOneRuleAllTheWayRound) {
  // Forward the basket takes 0.35 of the balloon's angle: 30 gives 10.5 and 45 gives the limit of
  // 15.75. Backward it takes 0.4: 330 is 30 back, so the basket is 12 back, at 348. -30 and 540
  // must give the same as 330 and 180.
  const std::pair<float, float> cases[] = {{0, 0},     {30, 10.5f}, {45, 15.75f}, {179, 15.75f}, {180, 342},
                                           {200, 342}, {330, 348},  {360, 0},     {-30, 348},    {540, 342}};
  for (const auto& [balloon, basket] : cases) {
    EXPECT_NEAR(Wrap(Player::BasketAngle(balloon), 360), basket, 1e-3f) << balloon;
  }
}

TEST_F(Level, TheFirstThreeFlightsWaitUnderTheHandForAPress) {
  // The fixture has stored kTaught, which would skip the lesson; clearing the preferences makes
  // this a first flight.
  Prefs::DeleteAll();
  for (int flight = 1; flight <= kTaught; ++flight) {
    Open({}, true);
    robot.Wait(6);
    robot.Until("the hand's second round", play::HandShows, 1);
    // Although this level scrolls, the camera has to stay at 0 until the press, and only then move
    // on.
    EXPECT_EQ(CameraX(), 0);
    robot.Hold(InWorld{{-3, 0}}, 1);
    EXPECT_FALSE(play::HandShows());
    EXPECT_GT(CameraX(), 2);
    EXPECT_EQ(Prefs::GetInt("TutorialInGame"), flight);
  }
  // The fourth flight is already scrolling when Open returns, shows no hand, and leaves the stored
  // count at 3.
  Open({}, true);
  EXPECT_GT(CameraX(), 0);
  EXPECT_FALSE(play::HandShows());
  robot.Tap(InWorld{{0, 0}});
  EXPECT_EQ(Prefs::GetInt("TutorialInGame"), kTaught);
}

TEST_F(Level, LeavingBeforeTheFirstPressLeavesNoHandOrEngineBehind) {
  Prefs::DeleteAll();
  Open();
  ASSERT_TRUE(play::HandShows());
  Enter(Scenes::Map);
  robot.Wait(1);
  EXPECT_NO_THROW(play::CheckNothingLingers());
}

TEST_F(Level, TheHomeAtTheTopLeftLeadsToTheMapAndTheBackKeyStillPauses) {
  Prefs::SetInt("TutorialInGame", kTaught);
  Enter(Scenes::GameFlood);
  robot.Back();
  robot.Until("time to stop", [] { return clock::Scale() == 0; });
  EXPECT_EQ(Qor::SceneLoader::GetCurrentScene(), Scenes::GameFlood);
  robot.Tap("Pause panel/Body/Card/Resume");
  robot.Until("the panel gone", [] { return !play::FindActive("Pause panel/Blocker"); });
  robot.Tap("Home canvas/Safe/Home");
  robot.UntilUncovered("Map");
  EXPECT_NO_THROW(play::CheckNothingLingers());
}

TEST_F(Level, ThePausePanelLeadsHomeEvenIfThePopupOpensOnTheWay) {
  Enter(Scenes::GameFlood);
  robot.Back();
  robot.UntilStill("Pause panel/Body/Card/Home");
  robot.Tap("Pause panel/Body/Card/Home");
  // Six drops would normally open the popup. They are counted only after the tap on Home, while
  // the way to the map is already under way.
  Player::SetPickedWaterCount(6);
  robot.UntilUncovered("Map");
  EXPECT_NO_THROW(play::CheckNothingLingers());
}

TEST_F(Level, TheReminderComesAfterTwelveSecondsWithoutAPickup) {
  Open();
  robot.Until("the intro's last line", [&] { return sounds.Count("p-11") == 1; });
  robot.Wait(12);
  // The pickup starts the twelve seconds afresh: 11.9 later there is still one clip, at 12.1 the
  // second. Another 12 seconds without a pickup bring the third, so the reminder repeats. The
  // intro ends with the same clip, hence the count of 1 to begin with.
  Player::SetPickedWaterCount(1);
  robot.Wait(11.9f);
  EXPECT_EQ(sounds.Count("p-11"), 1);
  robot.Wait(0.2f);
  EXPECT_EQ(sounds.Count("p-11"), 2);
  robot.Wait(12);
  EXPECT_EQ(sounds.Count("p-11"), 3);
}

TEST_F(Level, TheAircraftFollowsANearFingerWithinTheLimitsOfTheScreen) {
  Open();
  robot.Hold(InWorld{{4, 0}}, 1);
  EXPECT_THAT(Aircraft().XY(), IsNear(-3.5f, 0.8f)) << "the finger is too far away";
  robot.Hold(InWorld{{-1, -2}}, 1);
  // The aircraft hangs about 1.1 above the finger, not under it.
  EXPECT_THAT(Aircraft().XY(), IsNear(-0.9f, -0.9f));
  // The finger goes down near the aircraft and is then dragged to the edge, as a press made out
  // there would be too far away to be followed. The aircraft stops at its own limit, short of the
  // finger.
  robot.Press(InWorld{{-1, -2}});
  robot.MoveTo(Vec2{1270, 500}, 2);
  robot.Wait(1);
  robot.Release();
  EXPECT_THAT(Aircraft().XY(), IsNear(6.9f, 2.77f));

  // The same finger position leaves this aircraft 0.8 lower than the default one, so the height it
  // keeps above the finger depends on the transport.
  TransportManager::SetSelectedTransport(TransportManager::Transports::HelicopterType3);
  Open();
  robot.Hold(InWorld{{-1, -2}}, 1);
  EXPECT_THAT(Aircraft().XY(), IsNear(-0.9f, -1.7f));
}

TEST_F(Level, AnAircraftWedgedAgainstTerrainGetsFreeByItself) {
  // The wall spans x from 1 to 5 and y from -6 to 6, which leaves no way over or under it. Beyond
  // x 7 the aircraft is clear of its far side.
  Open("- {name: Wall, at: [3, 0], tag: Platform, layer: Ground, with: {BoxCollider: {size: [4, 12]}}}", true);
  robot.Until("the wall", Player::frontGrounded);
  const float stopped_at = CameraX();
  robot.Wait(2.5f);
  EXPECT_EQ(CameraX(), stopped_at);
  robot.Until(
      "a way through", [] { return Aircraft().Position().x > 7; }, 15);
}

TEST_F(Level, AFingerThatNeverLeavesTheBottomEdgeStillFillsTheBasket) {
  using enum TransportManager::Transports;
  for (const auto& [scene, aircraft] :
       {std::pair{Scenes::GameForest, defaultType}, {Scenes::GameVolcano, HelicopterType2}}) {
    TransportManager::SetSelectedTransport(aircraft);
    Enter(scene);
    // The finger stays down at one spot for the whole flight, so the six animals must be gathered
    // without any steering.
    robot.Press(Vec2{400, 20});
    robot.Until("the popup", NextLevel::IsOpen, 150);
    robot.Release();
    EXPECT_EQ(Player::BasketAnimalsCount(), 6);
  }
}

TEST_F(Level, AStrayAircraftIsPutBackInView) {
  Open("- {name: Roof, at: [0, 2], layer: Ground, with: {BoxCollider: {size: [4, 6], trigger: true}}}");
  // One position lies off the left of the view, the other above its top. Both lead back to the
  // same place, with steering locked for a moment afterwards.
  for (const Vec2& astray : {Vec2{-12, 2}, Vec2{3, 6}}) {
    Aircraft().SetXY(astray);
    robot.Frames(2);
    EXPECT_THAT(Aircraft().XY(), IsNear(-6.2f, -1));
    EXPECT_FALSE(Player::enableMovement());
    robot.Wait(0.3f);
    EXPECT_TRUE(Player::enableMovement());
  }
  // The roof fills x from -2 to 2 and y from -1 to 5. With the terrain switched off, the space
  // beneath the roof is what remains for an aircraft at x 0.
  At("Level/Terrain")->SetActive(false);
  Aircraft().SetX(0);
  Player::instance->ResetPosition(false);
  EXPECT_THAT(Aircraft().XY(), IsNear(0, -4.3f)) << "the only height that is free";
}

TEST_F(Level, SixDropsOpenThePopupOnceAndLeadToThePuzzle) {
  Enter(Scenes::GameLandslide);
  play::CatchDrops(robot);
  EXPECT_EQ(GameController::PickedWaterFillIcon()->FillAmount(), 1);
  // The first press pauses and the second ends the pause, all while the popup is open and holding
  // time at 0.
  robot.Back();
  robot.Back();
  EXPECT_EQ(clock::Scale(), 0) << "the end of a pause must not start time behind the popup";
  play::PassNextLevel(robot);
  // A seventh drop, counted after the popup was passed, must not open it again.
  Player::SetPickedWaterCount(7);
  EXPECT_FALSE(NextLevel::IsOpen());
  robot.UntilUncovered("GameRefillWires");
  EXPECT_EQ(clock::Scale(), 1);
}

TEST_F(Level, TheAircraftReturnsFromTheStationToWhereItLeft) {
  Open();
  // Six animals end the flight just as six drops do, but the station opens over the level, which
  // stays loaded; the active scene is therefore still GameForest.
  Player::SetBasketAnimalsCount(6);
  play::PassNextLevel(robot);
  robot.UntilUncovered("GameForest");
  Player::SetPickedWaterCount(6);
  EXPECT_FALSE(NextLevel::IsOpen()) << "water does not end the level while the station is open";
  GameController::MiniGameStation()->CloseScene();
  robot.Until("the flight to go on", Player::enableMovement);
  EXPECT_THAT(Aircraft().XY(), IsNear(-3.5f, 0.8f));
  EXPECT_EQ(Aircraft().LocalScale().x, 1);
  EXPECT_TRUE(Aircraft().Get<Collider>()->IsEnabled());
  EXPECT_FALSE(Aircraft().Find("BallonCollider")->Get<Collider>()->IsEnabled());
}

/// Whether the running sprites below `row` that have this name cover the widest view from edge to edge.
bool CoversTheView(const Object& row, std::string_view name, float camera_x) {
  // Sweeps from left to right. `covered` is how far the view is filled without a gap, starting at
  // its left edge, 12 units from the camera.
  std::vector<Box> boxes;
  for (const Ref<Sprite>& sprite : row.GetAllInChildren<Sprite>()) {
    if (sprite->Name() == name) boxes.push_back(sprite->Bounds());
  }
  // The sweep needs the boxes by left edge; in any other order a box that closes a gap could come
  // after the one that needs it.
  std::ranges::sort(boxes, {}, [](const Box& box) { return box.min.x; });
  float covered = camera_x - 12;
  for (const Box& box : boxes) {
    // A box counts only if it starts at or before the covered end, give or take 0.005. With the
    // camera at 0, boxes from -13 to 1 and 1 to 14 cover the view; if the second began at 1.1, the
    // sweep would stay at 1 and fail. The maximum keeps a short box inside a longer one from
    // pulling the end back.
    if (box.min.x <= covered + 0.005f) covered = std::max(covered, box.max.x);
  }
  return covered >= camera_x + 12;
}

TEST_F(Level, TerrainScrollsForMinutesWithoutGapsAndWithoutNewObjects) {
  Enter(Scenes::GameAvalanche);
  // Without colliders nothing can stop the aircraft, so the terrain keeps scrolling for all 600
  // looks, 150 seconds in all.
  for (const Ref<Collider>& collider : Aircraft().GetAllInChildren<Collider>()) collider->SetEnabled(false);
  for (int look = 0; look < 600; ++look) {
    robot.Wait(0.25f);
    ASSERT_TRUE(CoversTheView(*At("Level/Terrain/Laid"), "Ground", CameraX())) << CameraX();
    ASSERT_TRUE(CoversTheView(*At("Level/Flight/Far"), "Tile", CameraX())) << CameraX();
    ASSERT_TRUE(CoversTheView(*At("Level/Flight/Near"), "Tile", CameraX())) << CameraX();
  }
  EXPECT_EQ(GameController::Distance(), 12);
  // The pools still hold four objects each after that time, which shows that segments reuse them
  // instead of creating more.
  EXPECT_EQ(PoolManager::GetPoolByName("Animal")->pooledObjects.size(), 4u);
  EXPECT_EQ(PoolManager::GetPoolByName("Icicle")->pooledObjects.size(), 4u);
}

TEST_F(Level, ASegmentLeavesAloneWhatAnotherHasTakenOver) {
  Open(R"(
- {name: A, at: [5, 3], with: &cell {QorStudio.CellSpawner: {m_PoolObject: Water}, QorStudio.Cell: {m_CellObjects: [{m_Spawner: .}]}}}
- {name: B, at: [7, 3], with: *cell})");
  At("A")->Get<Cell>()->Init();
  const Ref<Object> drop = At("A")->Child(0);
  // The Water pool holds a single drop. Switching it off makes it free again, so B takes the very
  // object that A still remembers as its own.
  drop->SetActive(false);
  At("B")->Get<Cell>()->Init();
  // A must notice that the drop now belongs to B and leave it active; only B may switch it off.
  At("A")->Get<Cell>()->DisableCell();
  EXPECT_TRUE(drop->IsActive());
  EXPECT_THAT(drop->XY(), IsNear(7, 3));
  At("B")->Get<Cell>()->DisableCell();
  EXPECT_FALSE(drop->IsActive());
}

TEST_F(Level, MoversStandStillWhileTheAircraftIsHeld) {
  Open(R"(
- {name: Drifter, with: {QorStudio.MovingObject: {m_Speed: 0.1}}}
- {name: Scenery, with: {QorStudio.MovingPlayerObject: {m_Speed: 2}}})");
  // The signed distance an object moves along x in one second; negative is to the left.
  const auto travel = [&](std::string_view name) {
    const float before = At(name)->Position().x;
    robot.Wait(1);
    return At(name)->Position().x - before;
  };
  EXPECT_NEAR(travel("Scenery"), -7, 0.2f);
  Player::SetEnableMovement(false);
  EXPECT_EQ(travel("Scenery"), 0);
  EXPECT_EQ(travel("Level/Flight/Near"), 0);
  // The Drifter moves by itself and goes on while the aircraft is held, unlike the Scenery, whose
  // motion stands for the flight.
  EXPECT_NEAR(travel("Drifter"), -5, 0.15f);
}

TEST_F(Level, DecorationsThatReachTheLooperComeRoundAgainOrHide) {
  Open(R"(
- name: Row
  children:
    - {name: Tree, tag: LoopObject, at: [-13, 2], with: {QorStudio.LoopObject: , BoxCollider: {trigger: true}}}
    - {name: Sign, tag: Obstacle, at: [-13, 4], with: {QorStudio.LoopDisable: , BoxCollider: {trigger: true}}})");
  const Ref<Object> tree = At("Row/Tree");
  // Half the width of a 16:9 view is 5 * 16 / 9, about 8.89, so the tree reappears at 10.89, two
  // units beyond the right edge. It keeps its height and becomes the last child of its row.
  EXPECT_NEAR(tree->Position().x, 5 * 16 / 9.f + 2, 0.01f);
  EXPECT_EQ(tree->Position().y, 2);
  EXPECT_EQ(tree->SiblingIndex(), 1);
  EXPECT_FALSE(At("Row/Sign")->IsActive());
}

TEST_F(Level, AFollowingCameraDriftsAfterTheAircraftAndNeverGoesBack) {
  Open("- {name: Follower, with: {QorStudio.CameraFollow: }}");
  robot.Wait(30);
  const float settled = At("Follower")->Position().x;
  // The aircraft settles 2.5 units inside the left edge of a view centred on the follower: at x
  // -3.5 that edge is at -6 and the follower near 2.89.
  EXPECT_NEAR(Aircraft().Position().x - (settled - 5 * 16 / 9.f), 2.5f, 0.05f);
  Aircraft().MoveBy({-3, 0, 0});
  robot.Wait(2);
  EXPECT_EQ(At("Follower")->Position().x, settled);
}

}  // namespace level_test
