/*
 * Plays the rescue boat minigame and the cutscenes around it inside a running app, then checks
 * positions, counters, clips and the scene that follows. Tests on BoatGame start in the minigame
 * itself, and those on LeadIn start in the cutscene that leads to it. Both fixtures look the boat
 * up after the first frames, and the helpers that put swimmers or driftwood near it rely on that.
 * What they put out comes from the game's own pools and goes through its controllers, so a
 * collision runs the same code as in play. The last two tests share just the base fixture and
 * start their own scenes.
 */
#include "tests/play/roads/laboratory/boat.h"

#include <map>

#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "game/kit/fill_bar.h"
#include "game/kit/get_screen.h"
#include "game/laboratory/boat/rescue_boat_3d_controller.h"
#include "game/laboratory/boat/rescue_boat_3d_objects.h"
#include "game/laboratory/boat/rescue_boat_controller.h"
#include "game/laboratory/boat/rescue_boat_obstacle.h"
#include "game/laboratory/boat/rescue_boat_player.h"
#include "game/laboratory/boat/touch_controller.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"
#include "tests/game/laboratory/laboratory_fixture.h"

using namespace engine;
using Deepmora::RescueBoat3DCharacter;
using Deepmora::RescueBoat3DController;
using Deepmora::RescueBoat3DObstacle;
using play::FindActive;

namespace {

class BoatGame : public LaboratoryTest {
 protected:
  void SetUp() override {
    app.Start("MiniGameRescueBoat");
    app.Frames();
    boat = FindActive("Boat");
  }

  static std::string Count() { return FindActive("Count")->Get<ui::Text>()->text; }
  static bool MotorRuns() { return Qor::AudioController::IsSoundPlaying("boat", Qor::StreamGroup::FX); }

  /// Takes all that floats off the water, so that the next 40 units are the test's own.
  static void ClearCourse() {
    for (const auto& afloat : FindAll<RescueBoat3DObstacle>()) afloat->GetObject().SetActive(false);
  }

  // Takes an object from the named pool, initialises it and hands it to the controller, measuring
  // the distance from where the boat is at this moment. The boat sails on at 6 units a second, so
  // an object put 18 ahead is reached after about 3 seconds.
  Ref<Object> PutAhead(std::string_view pool, float x, float ahead) const {
    const Ref<Object> object = PoolManager::GetPoolByName(pool)->GetPooledObject();
    object->Get<RescueBoat3DObstacle>()->Init();
    RescueBoat3DController::instance->SpawnObject(*object, {x, 0, boat->Position().z + ahead});
    return object;
  }

  Ref<Object> boat;
};

TEST_F(BoatGame, TheBoatGlidesAndTiltsTowardsTheFingerAndBackWithoutOne) {
  const Vec2 size(screen::Size());
  // The pairs fit a straight line through the middle of the screen that is cut off at 5: a share
  // of 0.675 gives (0.675 - 0.5) / 0.35 * 5 = 2.5, 0.15 gives -5, and 0.95 would give about 6.4
  // but stays at 5.
  for (const auto& [share, x] : {std::pair{0.95f, 5.f}, {0.15f, -5.f}, {0.675f, 2.5f}}) {
    robot.Press(size * Vec2(share, 0.5f));
    robot.Wait(2.5f);
    EXPECT_NEAR(boat->LocalPosition().x, x, 0.02f);
    // The tilt is expected to have the same number as the sideways offset, sign included, so one x
    // serves both checks.
    EXPECT_NEAR(TurnBetween(0, boat->LocalAngle()), x, 0.02f);
    robot.Release();
  }
  EXPECT_FALSE(FindActive("Hint"));

  // The finger was last at 2.5 and is now lifted. With touch switched off, a press at 0.9, which
  // would otherwise steer to 5, must leave the boat gliding back to 0.
  robot.Frames(2);
  TouchController::SetActive(false);
  robot.Hold(size * Vec2(0.9f, 0.5f), 2);
  EXPECT_NEAR(boat->LocalPosition().x, 0, 0.02f);
}

TEST_F(BoatGame, ASwimmerSteeredOntoIsCountedAtOnceAndThenFillsASeat) {
  ClearCourse();
  // Both swimmers lie equally far ahead in opposite lanes, so the one that is missed shows that
  // steering decides who is picked up.
  const Ref<Object> swimmer = PutAhead("Swimmers", 4.2f, 18), missed = PutAhead("Swimmers", -4.2f, 18);
  const StartedClips heard;
  robot.Press(play::HelmFor(4.2f));
  ASSERT_TRUE(app.Until([] { return Count() == "1"; }, 4));
  // The counter rises on contact, while the swimmer is still on the way. The seat fills later,
  // when the swimmer's own object goes inactive and its skin passes to the seat.
  EXPECT_FALSE(FindActive("Seats/First"));
  EXPECT_EQ(swimmer->Get<Rig>()->Attachment("frontCircle"), "");

  ASSERT_TRUE(app.Until([&] { return !swimmer->IsActive(); }, 1));
  EXPECT_EQ(FindActive("Seats/First")->Get<Rig>()->Skin(), swimmer->Get<Rig>()->Skin());
  // Two more seconds give a second contact or a late event time to show up as a count of 2 or a
  // repeated clip.
  app.Wait(2);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(heard.Count("Poimal cheloveka"), 1);
  EXPECT_TRUE(missed->IsActive());
}

TEST_F(BoatGame, AFullBoatGivesAwayItsFirstSeatEvenWhenEachFrameCarriesItFar) {
  const Ref<Object> seats = FindActive("Seats");
  // Seats are switched on by hand to fill the boat without picking anybody up. Their skins stay at
  // the default, so the one that changes can be told from its neighbour.
  for (const Ref<Object>& seat : seats->Children()) seat->SetActive(true);
  ClearCourse();
  const Ref<Object> swimmer = PutAhead("Swimmers", 0, 14);
  // At five times the speed the boat covers 30 units a second instead of 6, and each frame's step
  // is five times longer, so a contact test that looked just at the place after the step could
  // miss the swimmer. The 14 units also fit in the one second allowed below, where normal speed
  // would need about 2.3.
  clock::SetScale(5);
  ASSERT_TRUE(app.Until([&] { return !swimmer->IsActive(); }, 1));
  EXPECT_EQ(seats->Child(0)->Get<Rig>()->Skin(), swimmer->Get<Rig>()->Skin());
  EXPECT_EQ(seats->Child(1)->Get<Rig>()->Skin(), "default");
}

TEST_F(BoatGame, DriftwoodBurstsAndCostsNothing) {
  ClearCourse();
  const StartedClips heard;
  const Ref<Object> log = PutAhead("Logs", 0, 10);
  // Distance is compared with the game clock, since the wait below ends at whichever frame the log
  // bursts. Any slowing by the hit would make the distance fall short of 6 units a second.
  const float start = boat->Position().z, start_time = clock::Time();
  EXPECT_TRUE(app.Until([&] { return !log->IsActive(); }, 2));
  app.Wait(1);
  EXPECT_EQ(heard.Count("hit_02"), 1);
  EXPECT_EQ(Count(), "0");
  EXPECT_NEAR(boat->Position().z - start, 6 * (clock::Time() - start_time), 0.01f);
}

TEST_F(BoatGame, RowsComeEveryFiveUnitsAndNeverRepeatOrShareALane) {
  struct Row {
    std::optional<float> obstacle, swimmer;
  };
  // Rows are keyed by their z. A row that is still ahead at the next look lands on the same key,
  // so overlapping looks don't count it twice.
  std::map<float, Row> rows;
  const auto note_what_is_far_ahead = [&] {
    for (const auto& afloat : FindAll<RescueBoat3DObstacle>()) {
      const Vec3 place = afloat->GetObject().Position();
      // Whatever is closer than 10 units is left out, so a row the boat is about to meet isn't
      // noted half emptied.
      if (place.z < boat->Position().z + 10) continue;
      (afloat->Get<RescueBoat3DCharacter>() ? rows[place.z].swimmer : rows[place.z].obstacle) = place.x;
    }
  };
  note_what_is_far_ahead();
  EXPECT_EQ(rows.size(), 8u);
  // The boat moves about 18 units between looks, less than the 35 that eight rows span, so no row
  // slips by unseen. Fifteen looks make 270 units, which stays short of the goal at 300.
  for (int look = 0; look < 15; ++look) {
    app.Wait(3);
    note_what_is_far_ahead();
  }

  int swimmers = 0;
  for (auto before = rows.begin(), row = std::next(before); row != rows.end(); ++before, ++row) {
    EXPECT_NEAR(row->first - before->first, 5, 0.15f);
    // Two empty optionals compare equal, so this also fails when two rows in succession have no
    // obstacle.
    EXPECT_NE(row->second.obstacle, before->second.obstacle);
    // A row with just a swimmer passes, because an empty optional differs from a filled one. A row
    // with the same lane twice, or with neither, fails.
    EXPECT_NE(row->second.obstacle, row->second.swimmer);
    swimmers += row->second.swimmer.has_value();
  }
  // Accepts 16 to 36 swimmers: the check is on how often they come, not on an exact number.
  EXPECT_NEAR(swimmers, 26, 10);
}

TEST_F(BoatGame, ARowThatFindsThePoolsEmptyComesAsSoonAsOneHasSomething) {
  const auto pools = {"Crates", "Logs", "Drums"};
  for (const char* name : pools) {
    // With nothing stored and growth switched off, these pools have nothing to hand out.
    PoolManager::GetPoolByName(name)->pooledObjects.clear();
    PoolManager::GetPoolByName(name)->willGrow = false;
  }
  app.Wait(2);
  EXPECT_EQ(FindActive("Course")->ChildCount(), 0);

  for (const char* name : pools) PoolManager::GetPoolByName(name)->willGrow = true;
  // A single frame has to be enough. The row that found nothing is tried again at once, not after
  // the next 5 units, which would take over 0.8 seconds.
  app.Frames();
  EXPECT_GT(FindActive("Course")->ChildCount(), 0);
}

TEST_F(BoatGame, AtTheGoalTheHelmIsDeadAndTheStarsFollowInASecond) {
  const Ref<Object> voyage = boat->Parent();
  // Moving the parent carries the boat along. Half of the bar at 150 puts the goal at 300.
  voyage->SetZ(150);
  app.Frames();
  EXPECT_NEAR(FindFirst<FillBar>()->value(), 0.5f, 0.001f);
  // Makes sure that there are obstacles on the course now, or finding none after the goal would
  // prove nothing.
  ASSERT_TRUE(FindActive("Course")->GetInChildren<RescueBoat3DObstacle>());

  voyage->SetZ(300);
  // The helm is held towards 4 after the goal, yet the boat must stay in the middle while it sails
  // on: 0.8 seconds at 6 a second brings it to about 304.8.
  robot.Hold(play::HelmFor(4), 0.8f);
  EXPECT_EQ(boat->LocalPosition().x, 0);
  EXPECT_GT(voyage->Position().z, 304);
  EXPECT_FALSE(WonPanel::instance->isOpened());

  app.Wait(0.3f);
  EXPECT_TRUE(WonPanel::instance->isOpened());
  EXPECT_FALSE(FindActive("Course")->GetInChildren<RescueBoat3DObstacle>());
  play::PassWonPanel(robot);
  robot.UntilScene("CutsceneRescueBoatEnd");
}

TEST_F(BoatGame, LeavingJustBeforeTheStarsLeavesNothingBehind) {
  EXPECT_TRUE(MotorRuns());
  boat->Parent()->SetZ(300);
  // Leaves 0.2 seconds or so before the panel is due. The wait on the map then runs well past that
  // moment, so a delayed call that outlived its scene would show.
  app.Wait(0.8f);
  robot.Back();
  robot.UntilUncovered("Map");
  app.Wait(3);
  EXPECT_EQ(scenes::Active().Name(), "Map");
  EXPECT_FALSE(MotorRuns());
  EXPECT_EQ(clock::Scale(), 1);
}

// Each test calls Begin itself instead of getting it from SetUp, which lets the one with a
// parameter resize the screen before the scene starts.
class LeadIn : public LaboratoryTest {
 protected:
  void Begin() {
    StandIn("MiniGameRescueBoat");
    app.Start("CutsceneRescueBoatStart");
    app.Frames();
    boat = FindFirst<RescueBoatPlayer>();
  }

  /// A swimmer or a crate in the boat's own lane, that far from its middle.
  Ref<Object> Put(std::string_view pool, Vec2 offset) const {
    const Ref<Object> object = PoolManager::GetPoolByName(pool)->GetPooledObject();
    RescueBoatController::instance->Spawn(object, RescueBoatPlayer::LINE_MIDDLE);
    // The position is set after Spawn, so the requested offset is the one that stands.
    object->SetXY(boat->GetObject().XY() + offset);
    return object;
  }

  Ref<RescueBoatPlayer> boat;
};

// Runs at 960 and 1600 by 720, that is 4:3 and 20:9, so the script's timing must not depend on the
// width.
class LeadInOnAnyScreen : public LeadIn, public testing::WithParamInterface<int> {};

TEST_P(LeadInOnAnyScreen, LiftsOneSwimmerAboardStrikesNothingAndLeadsToTheGame) {
  screen::Resize({GetParam(), 720});
  Begin();
  app.Wait(7.5f);
  const Ref<Object> bench = FindActive("Bench");
  ASSERT_EQ(bench->ChildCount(), 1);
  EXPECT_NEAR(bench->Child(0)->Position().x - bench->Position().x, 0.4f, 0.02f);
  EXPECT_NEAR(boat->GetObject().Position().y, -3.5f, 0.001f);
  EXPECT_FALSE(RescueBoatPlayer::isSwipe());

  // Together with the wait above, this puts the switch to the game between 8.85 and 9.1 seconds
  // after the start.
  EXPECT_FALSE(app.Until(Qor::SceneLoader::IsLoadingLevel, 1.35f));
  EXPECT_NEAR(boat->GetObject().Position().y, -1.8f, 0.001f);
  EXPECT_EQ(FindAll<RescueBoatObstacle>().size(), 5u);
  EXPECT_TRUE(app.Until(Qor::SceneLoader::IsLoadingLevel, 0.25f));
  robot.UntilUncovered("MiniGameRescueBoat");
}

INSTANTIATE_TEST_SUITE_P(Widths, LeadInOnAnyScreen, testing::Values(960, 1600));

TEST_F(LeadIn, LeavingAsTheScriptEndsStaysOnTheMap) {
  Begin();
  // Just short of the 8.85 seconds before which the script doesn't ask for the game. The two
  // seconds on the map let that moment pass.
  app.Wait(8.8f);
  robot.Back();
  robot.UntilUncovered("Map");
  app.Wait(2);
  EXPECT_EQ(scenes::Active().Name(), "Map");
}

TEST_F(LeadIn, TheHookIsOffOnlyWhileTheLaneReallyChanges) {
  Begin();
  const Ref<Collider> reach = boat->CatchTrigger()->triggerCollider();
  // Asking for the lane the boat is already in must not switch the collider off, since no move
  // would follow to switch it on again.
  boat->ChangeLine(RescueBoatPlayer::LINE_MIDDLE);
  EXPECT_TRUE(reach->IsEnabled());
  boat->ChangeLine(RescueBoatPlayer::LINE_TOP);
  app.Wait(0.3f);
  EXPECT_FALSE(reach->IsEnabled());
  app.Wait(0.2f);
  EXPECT_TRUE(reach->IsEnabled());
  EXPECT_FLOAT_EQ(boat->GetObject().LocalScale().x, 0.55f);
}

TEST_F(LeadIn, DriftwoodUsesUpSeatsAndASwimmerWithoutOneVanishes) {
  Begin();
  std::vector<Ref<Object>> crates;
  // Four crates for three places: the count must stop at 3, though the fourth crate bursts as
  // well.
  for (int i = 0; i < 4; ++i) crates.push_back(Put("Obstacle", {3.6f, 0}));
  app.Wait(0.5f);
  EXPECT_EQ(RescueBoatPlayer::savedCharacters(), 3);
  for (const Ref<Object>& crate : crates) EXPECT_FALSE(crate->IsActive());
  EXPECT_EQ(FindActive("Nubba")->Get<Rig>()->CurrentClip(), "Startled");

  const Ref<Object> swimmer = Put("WaterCharacter", {4.3f, 0});
  ASSERT_TRUE(app.Until([&] { return swimmer->Parent() == FindActive("Bench"); }, 3));
  EXPECT_NEAR(swimmer->LocalPosition().x, 0, 0.01f);
  // The swimmer still reaches the bench, stays there for at least 0.4 seconds and is gone by 0.6.
  EXPECT_FALSE(app.Until([&] { return !swimmer->IsActive(); }, 0.4f));
  EXPECT_TRUE(app.Until([&] { return !swimmer->IsActive(); }, 0.2f));
}

TEST_F(LeadIn, AStruckSwimmerIsKnockedAwayFromTheHullButNotFarAside) {
  Begin();
  const float x = boat->GetObject().Position().x;
  // The small y offsets decide the outcome. The one above the boat's middle ends at 0.9, shrunk to
  // nothing, and the one below ends at -6.5, grown to 1.5. Both stop about 5 units to the side
  // they lay on.
  const Ref<Object> above = Put("WaterCharacter", {1.5f, 0.2f}), below = Put("WaterCharacter", {-1.5f, -0.2f});
  ASSERT_TRUE(app.Until([&] { return !below->IsActive(); }, 3));
  EXPECT_NEAR(below->Position().x, x - 5, 0.15f);
  EXPECT_FLOAT_EQ(below->Position().y, -6.5f);
  EXPECT_FLOAT_EQ(below->LocalScale().x, 1.5f);

  ASSERT_TRUE(app.Until([&] { return !above->IsActive(); }, 1));
  EXPECT_NEAR(above->Position().x, x + 5, 0.15f);
  EXPECT_FLOAT_EQ(above->Position().y, 0.9f);
  EXPECT_EQ(above->LocalScale().x, 0);
}

TEST_F(LaboratoryTest, ACloudThatPassesTheBorderStartsOverBeyondTheOtherEdge) {
  // Both clouds start 0.1 short of their border, so they cross it within the half second. The new
  // height must lie between m_MinY and m_MaxY, which 3.5 with a margin of 0.5 covers.
  app.StartWith(R"(
    - {name: Main Camera, at: [0, 0, -10], with: {Camera: }}
    - name: Rightward
      with: {Deepmora.QorStudio.CloudsManager: {m_SideBorder: 12, m_MinY: 3, m_MaxY: 4}}
      children: [{name: East, at: [11.9, 0]}]
    - name: Leftward
      with: {Deepmora.QorStudio.CloudsManager: {m_SideBorder: -12, m_MinY: 3, m_MaxY: 4, m_Direction: -1}}
      children: [{name: West, at: [-11.9, 0]}])");
  app.Wait(0.5f);
  for (const auto& [name, x] : {std::pair{"East", GetScreen::left() - 3}, {"West", GetScreen::right() + 3}}) {
    EXPECT_NEAR(FindActive(name)->Position().x, x, 0.4f);
    EXPECT_NEAR(FindActive(name)->Position().y, 3.5f, 0.5f);
  }
}

TEST_F(LaboratoryTest, AllThreeChildrenStandOnTheBeachBeforeTheMapComes) {
  app.Start("CutsceneRescueBoatEnd");
  ASSERT_TRUE(app.Until(Qor::SceneLoader::IsLoadingLevel, 14));
  for (const char* child : {"Piglet", "Puppy", "Kitten"}) {
    EXPECT_EQ(FindActive(child)->Get<Rig>()->CurrentClip(), "Wave");
    // Having gone ashore is told by depth: each child must be at a smaller z than the boat.
    EXPECT_LT(FindActive(child)->Position().z, FindActive("Boat")->Position().z);
  }
  robot.UntilScene("Map");
}

}  // namespace
