/*
 * Plays the older laboratory scenes: office, room, corridor and elevator. Every test makes a
 * Visit, which owns an app, a robot to touch it and a count of started clips, so visits within one
 * test can be repeated from the start. Where a scene depends on earlier play, its Buffer variables
 * are set after the app exists and before the scene starts. Progress is then recognised by an
 * animation clip or by the start of a scene change, rather than by fixed times alone.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "framework/core/pause_manager.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/older/corridor_obstacles.h"
#include "game/laboratory/older/laboratory_controller.h"
#include "game/shell/scene_loader.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace {

using namespace engine;
using Qor::BufferManager;
using Qor::SceneLoader;
using Vars = Buffer::Vars;

// The order of the members matters: robot is built from app, so app must be declared before it.
// The seed decides what chance brings, so the same seed gives the same visit.
struct Visit {
  explicit Visit(std::uint64_t seed = 1) : app(app::RegisterGame, {.seed = seed, .language = "en"}) {}

  Rig& RigOf(std::string_view name) { return *robot.Find(name)->Get<Rig>(); }
  void UntilClip(std::string_view name, std::string_view clip, int track = 0) {
    robot.Until(
        clip, [&] { return RigOf(name).CurrentClip(track) == clip; }, 60);
  }
  // Returns as soon as loading begins, without waiting for the new scene, so a test can still look
  // at objects of the old one afterwards.
  std::string NextScene() {
    robot.Until("a change of scene", SceneLoader::IsLoadingLevel);
    return SceneLoader::GetTargetSceneName();
  }
  // The enum needs its namespace here because the method's own name hides it inside the struct.
  void Swipe(engine::Swipe way) { robot.Swipe(Vec2(screen::Size()) / 2.f, way); }

  TestApp app;
  play::Robot robot{app.App()};
  StartedClips heard;
};

TEST(OlderOffice, PicksTheVisitsGameAndGreetsOnlyOnLaterVisits) {
  for (const bool been_here : {false, true}) {
    Visit visit;
    // With FirstStart true the greeting nb-51 is expected once, with false not at all. The
    // comparison below uses the bool itself as that count, 1 or 0.
    BufferManager::SetVar(Vars::FirstStart, been_here);
    BufferManager::SetVar(Vars::numberNextMinigame, 1);
    visit.app.Start("OlderOffice");
    visit.UntilClip("Nubba", "Walk", 1);

    EXPECT_EQ(BufferManager::GetVar<int>(Vars::NumberMiniGameSelected), 3);
    EXPECT_EQ(visit.heard.Count("nb-51"), been_here);
    EXPECT_EQ(visit.heard.Count("nb-4"), 1);

    visit.robot.Tap("Laser");
    EXPECT_EQ(visit.NextScene(), "Map");
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::NumberMiniGameSelected), 2);
  }
}

TEST(OlderOffice, ThePanelOpensWhilePausedAndIgnoresBlockersWhileClosed) {
  Visit visit;
  visit.app.Start("OlderOffice");
  const Ref<Object> panel = visit.robot.Find("Panel");
  // A closed panel has scale 0, and a tap on the blocker must leave it so.
  visit.robot.Tap("Other blocker");
  visit.robot.Wait(0.5f);
  EXPECT_EQ(panel->LocalScale().x, 0);

  // The panel has to grow to full size although the game is paused, so its opening must not depend
  // on the game's clock running.
  visit.robot.Tap("Pause");
  visit.robot.Wait(0.5f);
  EXPECT_TRUE(Qor::PauseManager::IsPaused());
  EXPECT_EQ(panel->LocalScale().x, 1);

  visit.robot.Tap(Vec2{20, 20});
  visit.robot.Wait(0.5f);
  EXPECT_EQ(clock::Scale(), 1);
  EXPECT_EQ(panel->LocalScale().x, 0);
}

TEST(OlderRoom, EachTaskLeadsToItsGame) {
  const std::pair<std::string_view, std::string_view> kVoicesAndScenes[] = {
      {"nb-5", "TableWithMicroscope"},
      {"nb-19", "OperatingRoom"},
      {"nb-25", "OperatingScannerAndLaser"},
      {"nb-29", "Microscope_microbiologist_protection"}};
  for (int game = 0; const auto& [voice, scene] : kVoicesAndScenes) {
    Visit visit;
    BufferManager::SetVar(Vars::NumberMiniGameSelected, game);
    BufferManager::SetVar(Vars::numberNextMinigame, game);
    visit.app.Start("OlderRoom");

    EXPECT_EQ(visit.NextScene(), scene);
    EXPECT_EQ(visit.heard.Count(voice), 1);
    EXPECT_EQ(visit.RigOf("Nubba").Attachment("weapon2").ends_with("_analysis"), game == 0 || game == 3);
    // The increment also moves the loop to its next game. After games 0, 1 and 2 the variable must
    // be 1, 2 and 3, and after game 3 it is 4 % 4 = 0.
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::numberNextMinigame), ++game % 4);
  }
}

TEST(OlderRoom, AResultChangesHandsAndCannotBeSkipped) {
  Visit visit;
  BufferManager::SetVar(Vars::NumberEndminiGame, 3);
  visit.app.Start("OlderRoom");
  // This tap must change nothing: the voice and the handover below still have to come.
  visit.robot.Tap("Skip");
  visit.UntilClip("Visitor", "WalkAssistantsBack");

  EXPECT_EQ(visit.heard.Count("nb-39"), 1);
  EXPECT_EQ(visit.RigOf("Visitor").Attachment("WeaponL"), "k222");
  EXPECT_EQ(visit.RigOf("Nubba").Attachment("weapon3"), "");
  // The result has been used up, which -1 records.
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::NumberEndminiGame), -1);
}

TEST(OlderCorridor, SwipesDodgeAllTheWayToTheClosedElevator) {
  Visit visit;
  visit.app.Start("OlderCorridor");
  const Ref<Object> nubba = visit.robot.Find("Nubba");
  // The two swipes show lanes 1.2 apart, at -3.6 and -2.4.
  visit.Swipe(Swipe::Down);
  visit.robot.Wait(0.5f);
  EXPECT_EQ(nubba->XY().y, -3.6f);
  visit.Swipe(Swipe::Up);
  visit.robot.Wait(0.5f);
  EXPECT_EQ(nubba->XY().y, -2.4f);

  visit.UntilClip("Elevator", "ElevatorClosing");
  EXPECT_EQ(visit.heard.Count("collisionPow"), 0);
  EXPECT_NEAR(nubba->XY().x, 0, 0.2f);
}

TEST(OlderCorridor, AThingAndAPatientEachHoldItUpOnce) {
  Visit visit;
  visit.app.Start("OlderCorridor");
  const Ref<Object> track = visit.robot.Find("Track");
  for (const std::string_view held_up : {"Collision", "Say"}) {
    visit.UntilClip("Nubba", held_up);
    // While Nubba is held up the track stands still, and a swipe must not set it moving again.
    const Vec2 stopped_at = track->XY();
    visit.Swipe(Swipe::Up);
    EXPECT_EQ(track->XY(), stopped_at);
  }
  visit.UntilClip("Elevator", "ElevatorClosing");
  EXPECT_EQ(visit.heard.Count("collisionSolidObject"), 1);
  // The patient says one of three lines, so only their sum is certain.
  EXPECT_EQ(visit.heard.Count("nb-40") + visit.heard.Count("nb-41") + visit.heard.Count("nb-42"), 1);
}

TEST(OlderCorridor, OnlyAnOpenDoorIsInTheWay) {
  std::set<bool> tried;
  // Chance decides whether the door is open, so seeds are tried until both states have been
  // played. A seed that repeats a state is skipped, and the limit of 100 keeps the search from
  // running forever.
  for (std::uint64_t seed = 1; tried.size() < 2; ++seed) {
    ASSERT_LT(seed, 100u);
    Visit visit(seed);
    visit.app.Start("OlderCorridor");
    visit.robot.Frames();
    const bool open = visit.robot.Find<DoorController>()->IsOpen();
    if (!tried.insert(open).second) continue;
    // Three swipes up, each given half a second to finish, take Nubba towards the door's side
    // before the corridor ends.
    for (int lane = 3; lane > 0; --lane) {
      visit.Swipe(Swipe::Up);
      visit.robot.Wait(0.5f);
    }
    visit.UntilClip("Elevator", "ElevatorOpening");
    EXPECT_EQ(visit.heard.Count("doorCollision"), open);
  }
}

TEST(OlderElevator, CountsSevenFloorsAndEndsInItsError) {
  Visit visit;
  visit.app.Start("OlderRide");
  const Ref<ui::Text> floor = visit.robot.Find<ui::Text>();
  // The sixth floor still shows after 5.9 seconds, the seventh after 8.2 in all.
  visit.robot.Wait(5.9f);
  EXPECT_EQ(floor->text, "6");
  visit.robot.Wait(2.3f);
  EXPECT_EQ(floor->text, "7");
  EXPECT_EQ(visit.app.Claim("nineTh_floor"), 1);
}

TEST(OlderElevator, NubbaWalksFromItToTheDoor) {
  Visit visit;
  visit.app.Start("OlderArrival");
  visit.UntilClip("Door", "DoorClosing");
  EXPECT_EQ(visit.robot.Find("Nubba")->XY(), visit.robot.Find("Door")->XY());
  EXPECT_EQ(visit.RigOf("Elevator").CurrentClip(), "ElevatorClosing");
}

}  // namespace
