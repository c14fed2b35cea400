/*
 * Plays the two microbe scenes, protection and attack, partly by a robot's touches and partly by
 * putting microbes and cakes at chosen points, then checks the bar, sizes, skins and counted sound
 * clips. Opening a scene also takes hold of its bar and only then begins to count clips, so sounds
 * of the opening stay out of the counts. The fixture for each scene opens it in its constructor,
 * so those test bodies start inside a running game. Long play is cut short by setting the bar just
 * below a threshold and letting one more event cross it.
 */
#include "tests/play/roads/laboratory/microbes.h"
#include "game/shell/scenes.h"

#include <set>

#include "engine/audio/started_clips.h"
#include "engine/scene/templates.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/pause_manager.h"
#include "game/laboratory/microbes/attack.h"
#include "game/laboratory/microbes/bad_microbes.h"
#include "game/laboratory/microbes/good_microbe.h"
#include "game/laboratory/microbes/protection.h"
#include "game/laboratory/microbes/tortik.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/next_level.h"
#include "game/shell/selected_level.h"
#include "tests/game/laboratory/laboratory_fixture.h"

namespace {

using namespace engine;
using namespace Deepmora;
using play::FindActive;
using play::InWorld;

// Opens no scene by itself: until Open has run, bar is null and heard is empty, so a test built
// directly on this fixture must start its own scene and use neither.
class MicrobeGame : public LaboratoryTest {
 protected:
  void Open(std::string_view scene) {
    app.Start(scene);
    app.Frames(2);
    bar = robot.Find("Bar")->Get<ui::Image>();
    heard.emplace();
  }

  Ref<ui::Image> bar;
  std::optional<StartedClips> heard;
};

class MicrobeProtection : public MicrobeGame {
 protected:
  MicrobeProtection() { Open(play::kProtectionScene); }

  static Ref<Object> Put(const std::string& thing, Vec2 point, Ref<Object> parent = {}) {
    return Instantiate(LoadTemplate("laboratory/microbes/" + thing), Vec3(point, 0), parent);
  }
  static Ref<Tortik> PutCake(Vec2 point) { return Put("cake", point, FindActive("Cakes"))->Get<Tortik>(); }
  static Ref<BadMicrobeController> PutAttacker(Vec2 point) {
    const auto attacker = Put("bad-microbe", point)->Get<BadMicrobeController>();
    attacker->Activate({0, 0}, 12, point);
    return attacker;
  }
  static float Size() { return FindActive("Figure")->LocalScale().x; }

  // A cake adds 0.05, so 0.96 is one cake short of full: 0.96 + 0.05 passes 1 and brings up the
  // popup, which is still open on return.
  void FillBar() {
    bar->SetFillAmount(0.96f);
    PutCake({4, 0})->Go();
    robot.Until("the popup", NextLevel::IsOpen);
  }
  // The popup that FillBar leaves open has to be passed before the mode can change, and touches
  // make sense only once nothing covers the scene any more.
  void EnterSecondMode() {
    FillBar();
    play::PassNextLevel(robot);
    robot.Until("the second mode", [] { return MicroscopeMicrobiologist::Instance->SecondModActive(); });
    robot.UntilUncovered(play::kProtectionScene);
  }
};

TEST_F(MicrobeProtection, TheTutorialMicrobeWaitsAloneUntilItsCakeIsFed) {
  robot.Wait(20);
  ASSERT_EQ(FindAll<BadMicrobeController>().size(), 1);
  EXPECT_TRUE(FindActive("Bad microbe/Hint finger"));
  // This point is away from the microbe, so the tap must not fire.
  robot.Tap(InWorld{{-3, 0}});
  EXPECT_EQ(heard->Count("laser"), 0);

  robot.Tap("Bad microbe");
  robot.Tap("Bad microbe");
  robot.Wait(5);
  EXPECT_EQ(heard->Count("laser"), 2);
  ASSERT_EQ(FindAll<Tortik>().size(), 1);
  EXPECT_FALSE(FindFirst<BadMicrobeController>());
  EXPECT_TRUE(FindActive("Hint finger"));

  // The second tap must not feed the same cake again: the bar ends at 0.05, not 0.10.
  robot.Tap("Cake");
  robot.Tap("Cake");
  robot.Wait(4.2f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.05f);
  EXPECT_FALSE(FindActive("Hint finger"));
  EXPECT_FALSE(TutorialController::Instance->HelperIsActive());
  EXPECT_EQ(FindAll<BadMicrobeController>().size(), 2);
}

TEST_F(MicrobeProtection, HitsDrainTheBarAndShrinkTheMicrobeOnlySoFar) {
  bar->SetFillAmount(0.5f);
  const float size = Size();
  PutAttacker({-2.5f, 0});
  robot.Wait(3);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.45f);
  EXPECT_FLOAT_EQ(Size(), size - 0.02f);
  EXPECT_FALSE(FindFirst<Tortik>());

  // Fifteen hits of 0.05 would take 0.75 from the remaining 0.45, so the bar runs out after nine
  // and must then stay at exactly 0, while the size stops near 0.29.
  for (int hits = 0; hits < 15; ++hits) {
    PutAttacker({-1, 0});
    robot.Wait(0.5f);
  }
  EXPECT_EQ(bar->FillAmount(), 0);
  EXPECT_NEAR(Size(), 0.29f, 0.011f);
}

TEST_F(MicrobeProtection, TwentyCakesFillTheBar) {
  play::FeedGoodMicrobe(robot);
  EXPECT_EQ(heard->Count("chaw"), 20);
  EXPECT_NEAR(Size(), 0.61f, 0.011f);
  EXPECT_EQ(FindFirst<GoodMicrobeController>()->GetAnimationController().Skin(), "Big");
}

TEST_F(MicrobeProtection, TwoCakesThatLandTogetherOpenOnePopup) {
  bar->SetFillAmount(0.96f);
  // Both cakes start 4 from the middle, on opposite sides, so they arrive together. Either one
  // alone would fill the bar, and the second must not count as another victory.
  PutCake({4, 0})->Go();
  PutCake({-4, 0})->Go();
  play::PassNextLevel(robot);
  robot.Wait(3);
  EXPECT_EQ(heard->Count("victory"), 1);
  EXPECT_FALSE(NextLevel::IsOpen());
}

TEST_F(MicrobeProtection, AShotThatEndsAfterThePopupLeavesNoCake) {
  FillBar();
  // The popup is already open when this attacker is shot. The Ref turns false once the microbe is
  // destroyed, which marks the end of its burst.
  const Ref<BadMicrobeController> late = PutAttacker({-5, 0});
  late->ShotContact();
  play::PassNextLevel(robot);
  robot.Until(
      "the burst", [&] { return !late; }, 1);
  EXPECT_FALSE(FindFirst<Tortik>());
}

TEST_F(MicrobeProtection, AttackersComeInAllFiveKindsWithEyesToMatch) {
  // The set sorts the names, so the order in which kinds turn up does not matter. If the five are
  // equally likely, 60 draws miss one of them about 8 times in a million.
  std::set<std::string> kinds;
  for (int i = 0; i < 60; ++i) {
    const auto rigs = PutAttacker({-5, 0})->GetObject().GetAllInChildren<Rig>();
    EXPECT_EQ(rigs.at(0)->Skin(), rigs.at(1)->Skin());
    kinds.insert(rigs[0]->Skin());
  }
  EXPECT_THAT(kinds, testing::ElementsAre("microbe1", "microbe2", "microbe3", "microbe4", "microbe5"));
}

TEST_F(MicrobeProtection, TheSecondModeClearsTheFieldAndEndsWithoutATouch) {
  // Still far out when the mode changes, it must vanish without the sound chwak.
  const Ref<BadMicrobeController> straggler = PutAttacker({-8, 0});
  EnterSecondMode();
  EXPECT_FALSE(FindActive("Bar"));
  robot.Wait(5);
  EXPECT_FALSE(straggler);
  EXPECT_EQ(heard->Count("chwak"), 0);

  robot.Wait(55);
  ASSERT_TRUE(FindFirst<PhisicsBacteria>());
  for (const auto& bacterium : FindAll<PhisicsBacteria>()) EXPECT_TRUE(play::Spot(bacterium).IsOnScreen());
  robot.Until(
      "the last bacterium", [] { return !FindFirst<PhisicsBacteria>(); }, 8);
  // One chaw belongs to the cake with which FillBar ended the first mode, so it is taken off.
  EXPECT_THAT(heard->Count("chaw") - 1, testing::AllOf(testing::Ge(15), testing::Le(19)));
  robot.UntilScene(play::kAttackScene);
}

TEST_F(MicrobeProtection, AReplacedSwimDoesNotComeBackAfterAPause) {
  EnterSecondMode();
  // The second tap replaces a swim that is still under way. If the first were merely set aside,
  // resuming after the pause could carry the microbe off towards x = 8.
  robot.Tap(InWorld{{8, 0}});
  robot.Tap(InWorld{{0, 1}});
  robot.Wait(0.4f);
  Qor::PauseManager::SetPause(true);
  robot.Frames(2);
  Qor::PauseManager::SetPause(false);
  robot.Wait(1);
  EXPECT_LT(glm::distance(FindActive("Good microbe")->XY(), Vec2(0, 1)), 0.05f);
}

TEST_F(MicrobeGame, HardModeSendsAnAttackerEverySecond) {
  Qor::BufferManager::SetVar(Buffer::Vars::GameMode, EnumeratorsType::GameMode::hard);
  app.Start(play::kProtectionScene);
  TutorialController::Instance->GetObject().Destroy();  // and the game does without hints
  app.Frames();
  Qor::SceneLoader::SwitchToScene(Qor::Scenes::Microscope_microbiologist_protection);
  // The scene is switched to itself, so its name cannot tell the new game from the old. The Ref to
  // the old instance can, because it turns false when that instance is destroyed.
  robot.Until("the next game",
              [before = Ref<MicroscopeMicrobiologist>{MicroscopeMicrobiologist::Instance}] { return !before; });
  // With one attacker each second, 3.3 seconds lie between the third and the fourth.
  robot.Wait(3.3f);
  EXPECT_EQ(FindAll<BadMicrobeController>().size(), 3);
}

class MicrobeAttack : public MicrobeGame {
 protected:
  MicrobeAttack() {
    Open(play::kAttackScene);
    robot.Wait(1.5f);
  }

  static std::string Wanted() { return FindActive("Wanted")->GetInChildren<Rig>()->Skin(); }
  static float Height() { return FindActive("Main microbe")->XY().y; }

  /// Answers with the bar's fill afterwards.
  float Eat(int kind, float fill) {
    // The swimmer appears right on top of the hunter, so they meet without any steering. A wanted
    // kind adds 0.101 to the given fill, another takes 0.05.
    bar->SetFillAmount(fill);
    const Ref<Object> hunter = FindActive("Main microbe");
    const auto prey = Instantiate(LoadTemplate("laboratory/microbes/swimmer"), hunter->Position());
    prey->Get<MicrobeForMiniGame4>()->Activate(10, hunter, kind);
    robot.Wait(0.4f);
    return bar->FillAmount();
  }
};

TEST_F(MicrobeAttack, TheTutorialRepeatsUntilTheWantedMicrobeIsEaten) {
  robot.Wait(10);
  EXPECT_EQ(FindAll<MicrobeForMiniGame4>().size(), 2);
  EXPECT_TRUE(FindActive("Hint finger"));

  robot.Hold(InWorld{{0, 4.5f}}, 0.3f);
  EXPECT_NEAR(Height(), 3, 0.01f);
  EXPECT_FALSE(FindActive("Hint finger"));
  robot.Wait(11);
  EXPECT_GT(bar->FillAmount(), 0);
  EXPECT_GT(FindAll<MicrobeForMiniGame4>().size(), 2);
  EXPECT_FALSE(FindActive("Hint finger"));
}

TEST_F(MicrobeAttack, AWrongMicrobeNeverTakesTheBarBackOverAMark) {
  // The marks lie at 0.3 and 0.6. A loss of 0.05 stops just above a mark already reached: 0.35
  // would fall to 0.30 and is held at 0.301, 0.62 would fall to 0.57 and is held at 0.601. Below
  // the first mark, 0.2 falls freely to 0.15, and 0.03 stops at 0.
  for (const auto& [before, after] : {std::pair{0.35f, 0.301f},
                                      {0.62f, 0.601f},
                                      {0.2f, 0.15f},
                                      {0.03f, 0.f},
                                      {0.3f, 0.301f},
                                      {0.6f, 0.601f},
                                      {0.5f, 0.45f}}) {
    EXPECT_NEAR(Eat(4, before), after, 1e-5f) << before;
  }
  robot.Wait(1);
  EXPECT_EQ(heard->Count("be"), 7);

  EXPECT_NEAR(Eat(1, 0.301f), 0.402f, 1e-5f);
  EXPECT_EQ(Wanted(), "microbe1");
}

TEST_F(MicrobeAttack, AfterTheLastKindComesTheFirst) {
  MicrobeAtakPlayground::Instance->ChangeMicrobe(5);
  robot.Wait(1.5f);
  // 0.202 + 0.101 = 0.303 crosses the mark at 0.3, which changes the wanted kind, and after 5
  // comes 1 again.
  Eat(5, 0.202f);
  EXPECT_EQ(Wanted(), "microbe1");
}

TEST_F(MicrobeAttack, HoldingAFingerWinsAfterTwoNewPhotosAndThenSteersNoMore) {
  play::CatchWantedMicrobes(robot);
  EXPECT_EQ(heard->Count("nb-70"), 2);
  EXPECT_EQ(Wanted(), "microbe3");

  // The game is won by now, so neither a held finger nor a wrong microbe may change anything: the
  // height stays 0 and the bar stays full.
  robot.Hold(InWorld{{-4, -2}}, 3);
  EXPECT_EQ(Height(), 0);
  EXPECT_EQ(Eat(4, 1), 1);
  play::PassWonPanel(robot);
  robot.UntilScene("Map");
}

class MicrobeStory : public MicrobeAttack, public testing::WithParamInterface<std::pair<Qor::Scenes, Qor::Scenes>> {};

TEST_P(MicrobeStory, EndsAsItBegan) {
  // The level is chosen after the fixture has opened the scene, and still decides the ending. Then
  // 0.95 + 0.101 passes 1 and wins.
  SelectedLevel::selectedLevel() = GetParam().first;
  Eat(1, 0.95f);
  play::PassWonPanel(robot);
  robot.UntilScene(NameOf(GetParam().second));
}

using enum Qor::Scenes;
INSTANTIATE_TEST_SUITE_P(, MicrobeStory,
                         testing::Values(std::pair{CutsceneMicroBiologistStart, CutsceneMicroBiologistEnd},
                                         std::pair{CutsceneMicroBiologistReefStart, CutsceneMicroBiologistReefEnd}));

}  // namespace
