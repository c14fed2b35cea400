/*
 * Plays the laboratory's cutscenes from start to finish and checks how long they last, where they
 * lead and which values they leave for the next scene. A table of scripts feeds two parameterised
 * tests, one that lets a cutscene end and one that leaves it just before. Other tests follow
 * single scenes through voices, attachments and skins. The fixture replaces the games behind the
 * cutscenes with bare rooms, so reaching one costs no play.
 */
#include "engine/audio/started_clips.h"
#include "engine/core/prefs.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_storage.h"
#include "game/laboratory/buffer.h"
#include "game/shell/level_progression.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "game/shell/won_panel.h"
#include "tests/game/laboratory/laboratory_fixture.h"
#include "tests/play/roads/laboratory/story.h"

namespace {

using namespace engine;
using Qor::BufferManager;

// Passed as the fallback when a buffer value is read, so a value that was not set comes back as
// -1. Zero would not do, as it is a real sample and a real biologist type in the table.
constexpr int kUnset = -1;

struct Script {
  const char* scene;
  const char* next;
  float seconds;  ///< until it asks for the next scene or shows its stars, in English
  bool stars = false;
  int sample = kUnset;
  int biologist = kUnset;
};

// Rows without the last two fields also check something: those scenes must leave both buffer
// values unset.
constexpr Script kScripts[] = {
    {"CutsceneStart", "CutsceneCabin", 8},
    {"CutsceneCabin", "Map", 7.6f},
    {"CutsceneMedicineStart", "TableWithMicroscope", 12.25f, false, 1},
    {"CutsceneMedicineReefStart", "TableWithMicroscope", 15.4f, false, 3},
    {"CutsceneMicroBiologistStart", "Microscope_microbiologist_protection", 11.45f, false, 0, 0},
    {"CutsceneMicroBiologistReefStart", "Microscope_microbiologist_protection", 15.4f, false, 3, 1},
    {"CutsceneBioStart", "OperatingScanner", 9.5f},
    {"CutsceneKillThemAllStart", "OperatingScannerAndLaser", 9.5f},
    {"CutsceneBioEnd", "Map", 6},
    {"CutsceneKillThemAllEnd", "Map", 6},
    {"CutsceneMedicineEnd", "Map", 10.7f, true},
    {"CutsceneMicroBiologistEnd", "Map", 10.7f, true},
    {"CutsceneMedicineReefEnd", "Map", 7, true},
    {"CutsceneMicroBiologistReefEnd", "Map", 7, true},
};

// GoogleTest finds this by argument type, and PrintToStringParamName builds the test names from
// it. It must print letters, digits and underscores only, which the bare scene name does.
void PrintTo(const Script& script, std::ostream* out) { *out << script.scene; }

class Cutscenes : public LaboratoryTest {
 protected:
  // Scenes are written in the constructor, before any test starts the app in one of them.
  Cutscenes() {
    for (const char* game : {"TableWithMicroscope", "Microscope_microbiologist_protection", "OperatingScanner",
                             "OperatingScannerAndLaser", "MiniGameRescueBoat"}) {
      StandIn(game);
    }
  }

  static Rig& Actor(std::string_view name) { return *FindObject(name)->Get<Rig>(); }
  static bool StarsAreShown() { return WonPanel::instance && WonPanel::instance->isOpened(); }
  static bool IsOver() { return Qor::SceneLoader::IsLoadingLevel() || StarsAreShown(); }

  // Counts from the moment of the call and accepts an end from 0.15 seconds early to 0.3 late. For
  // 8 seconds that is 7.85 to 8.3.
  void ExpectToLast(float seconds) {
    EXPECT_FALSE(app.Until(IsOver, seconds - 0.15f));
    EXPECT_TRUE(app.Until(IsOver, 0.45f));
  }
};

class EveryCutscene : public Cutscenes, public testing::WithParamInterface<Script> {};

TEST_P(EveryCutscene, EndsUntouchedInItsNextSceneAndLeavesItsValues) {
  const Script& script = GetParam();
  app.Start(script.scene);
  ExpectToLast(script.seconds);
  EXPECT_EQ(StarsAreShown(), script.stars);
  // The stars hold the scene until they are dismissed, so a script with a panel needs this step
  // before its next scene can come.
  if (script.stars) play::PassWonPanel(robot);
  robot.UntilScene(script.next);

  EXPECT_EQ(BufferManager::GetVar(Buffer::Vars::NumberAnalyzis, kUnset), script.sample);
  EXPECT_EQ(BufferManager::GetVar(Buffer::Vars::MicroBiologistType, kUnset), script.biologist);
}

TEST_P(EveryCutscene, LeftJustBeforeItsEndItSwitchesNothingLater) {
  StandIn("Map");
  app.Start(GetParam().scene);
  // The end is 0.3 seconds away, so whatever it had scheduled falls due during the five seconds
  // spent on the map. No tween may be left running either.
  app.Wait(GetParam().seconds - 0.3f);
  robot.Back();
  robot.UntilUncovered("Map");
  EXPECT_EQ(tween::ActiveCount(), 0);
  EXPECT_FALSE(app.Until(IsOver, 5));
}

INSTANTIATE_TEST_SUITE_P(, EveryCutscene, testing::ValuesIn(kScripts), testing::PrintToStringParamName());

TEST_F(Cutscenes, OnlyTheFirstVisitIsWelcomedAndTheWelcomeCanBeSkipped) {
  Prefs::SetInt(LevelProgression::unlockedLevelCountKey, 15);
  app.Start();
  play::EnterRoad(robot, "lab-medicine");
  play::WatchCutscene(robot, "CutsceneStart");
  robot.UntilUncovered("CutsceneCabin");
  robot.Tap("Skip");
  robot.UntilUncovered("CutsceneMedicineStart", 3);
  EXPECT_EQ(SelectedLevel::selectedLevel(), Qor::Scenes::None);

  // Restarting keeps what was saved, so the second road leads straight to its own cutscene without
  // the welcome.
  app.Restart();
  app.Start();
  play::EnterRoad(robot, "lab-operation");
  robot.UntilScene("CutsceneBioStart", 3);
}

TEST_F(Cutscenes, TheOnesThatWaitForAVoiceGoOnWithoutIt) {
  app.WriteScene("CutsceneRescueBoatStart",
                 "objects: [{name: Lead-in, with: {Deepmora.CutsceneRescueBoatStartController: {m_NextScene: "
                 "MiniGameRescueBoat}}}]");
  // The selected level is where the welcome goes on to. Without one, CutsceneCabin leads to the
  // map, as in the table.
  SelectedLevel::selectedLevel() = Qor::Scenes::CutsceneRescueBoatStart;
  app.Start("CutsceneStart");
  Qor::LocalizationManager::storage()->language_sounds.clear();
  // The limit is tight on purpose of the check: by the table the two welcome scenes alone last 8 +
  // 7.6 = 15.6 seconds with their voices, so 12 can be met only if missing ones aren't waited for.
  robot.UntilScene("MiniGameRescueBoat", 12);
  for (const char* voice : {"[pb-9]", "[pb-13]", "[pb-18]"}) EXPECT_GT(app.Claim(voice), 0) << voice;
}

TEST_F(Cutscenes, TheSampleChangesHandsInMidReachAndRidesUpWithBianka) {
  app.Start("CutsceneMedicineStart");
  app.Frames();
  Rig &bianka = Actor("Bianka"), &technician = Actor("Technician");
  EXPECT_EQ(technician.Attachment("MedicineUp"), "TubeUpperPart");
  const StartedClips sounds;

  // Stops at the first frame in which Bianka holds the tube. The technician's two attachments must
  // be empty in that same frame, or the tube would be seen in two hands.
  ASSERT_TRUE(app.Until([&] { return bianka.Attachment("Medicine") == "Tube"; }));
  EXPECT_EQ(bianka.CurrentClip(), "HandOver");
  EXPECT_EQ(technician.Attachment("Medicine"), "");
  EXPECT_EQ(technician.Attachment("MedicineUp"), "");
  EXPECT_NEAR(bianka.GetObject().Position().y, technician.GetObject().Position().y, 0.01f);

  ASSERT_TRUE(app.Until(IsOver));
  EXPECT_NEAR(bianka.GetObject().Position().x, 4, 0.01f);
  EXPECT_NEAR(bianka.GetObject().Position().y, -0.2f, 0.01f);
  EXPECT_THAT(sounds.Names(), testing::ElementsAre("ship lift", "glass clink", "ship lift"));
}

TEST_F(Cutscenes, ThePatientWhoCameAboardIsTheOneWhoLeavesCured) {
  app.Start("CutsceneBioStart");
  app.Frames();
  const std::string skin = Actor("Patient").Skin();
  // If the patient had the default skin, finding the same one in the later scene would not show
  // that it was carried over.
  EXPECT_NE(skin, "default");

  Qor::SceneLoader::SwitchToScene(Qor::Scenes::CutsceneBioEnd);
  robot.UntilUncovered("CutsceneBioEnd");
  EXPECT_EQ(Actor("Patient").Skin(), skin);
}

TEST_F(Cutscenes, SurvivorsGoAshoreOneAfterAnotherAndTheMapFollowsTheLast) {
  // The clip is given its own JumpChangeOrder event at 0.5, so the jump can be followed without
  // the game's real figures.
  app.Write("survivor.rig.yaml", R"({extends: cast/figure, skins: {CatGirl: },
                                     clips: {Leap: {from: Jump, events: {0.5: JumpChangeOrder}}}})");
  app.StartWith(R"(
    - {name: First, with: {Rig: {file: survivor}}}
    - {name: Second, with: {Rig: {file: survivor}}}
    - name: Landing
      with:
        CutsceneRescueBoatEndController:
          m_Survivals: [{m_SurvivalAnimation: /First, m_SurvivalPosition: [3, 1], m_FlipOnEnd: true},
                        {m_SurvivalAnimation: /Second, m_SurvivalPosition: [5, 1]}]
          m_JumpAnimation: Leap
          m_IdleAnimation: Idle
          m_WalkAnimation: Walk
          m_HandWaveAnimation: Wave
          sound: pb-26)");
  Rig &first = Actor("First"), &second = Actor("Second");
  app.Wait(4);
  EXPECT_EQ(first.CurrentClip(), "Wave");
  EXPECT_TRUE(first.flip_x);
  // An empty clip name shows that the second survivor hasn't begun while the first already waves.
  EXPECT_EQ(second.CurrentClip(), "");

  // Counted after the 4 seconds above, so the whole landing takes about 10.
  ExpectToLast(6);
  EXPECT_EQ(second.GetObject().XY(), Vec2(5, 1));
  EXPECT_FLOAT_EQ(second.GetObject().Position().z, -0.0056f);
  robot.UntilScene("Map");
}

}  // namespace
