/*
 * Plays the laboratory scenes in which a microbe is photographed, its medicine mixed from test
 * tubes and then dripped onto it. A robot taps and drags like a player, while HoldMicrobe pins the
 * microbe at a set distance so that ranges and durations can be measured. The scenes take their
 * settings from BufferManager and SelectedLevel, so a test that needs other values sets them
 * before it opens the scene, and after any restart.
 */
#include "tests/play/roads/laboratory/analysis.h"
#include "game/shell/scenes.h"

#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "game/kit/get_screen.h"
#include "game/laboratory/analysis/laboratory_table_controller.h"
#include "game/laboratory/analysis/microscope.h"
#include "game/laboratory/analysis/open_microscope.h"
#include "game/shell/selected_level.h"
#include "tests/game/laboratory/laboratory_fixture.h"

namespace {

using namespace engine;
using Deepmora::EmptyBottle;
using Deepmora::LaboratoryTableController;
using Deepmora::TestTube;
using play::FindActive;
using Qor::BufferManager;
using Qor::Scenes;
using testing::UnorderedElementsAre;

constexpr auto kHard = EnumeratorsType::GameMode::hard;

Color Bytes(int r, int g, int b) { return Color{r / 255.f, g / 255.f, b / 255.f}; }

class AnalysisTest : public LaboratoryTest {
 protected:
  void Open(std::string_view scene) {
    app.Start(scene);
    app.Frames();
  }
  template <class T>
  Ref<T> On(std::string_view path) {
    // A limit of 0 allows no waiting, so the object must be there already.
    return robot.Find(path, 0)->Get<T>();
  }
  float FillOf(std::string_view path) { return On<ui::Image>(path)->FillAmount(); }
  /// Keeps the wanted microbe that far to the right of the object.
  void HoldMicrobe(std::string_view beside, float distance, float seconds) {
    // The place is set again before every frame, because the microbe would otherwise move on by
    // itself. The time is counted in frames of the app's clock, not in real seconds.
    for (float time = 0; time < seconds; time += clock::kFrame) {
      robot.Find("Wanted microbe")->SetXY(robot.Find(beside)->XY() + Vec2(distance, 0));
      app.Frames();
    }
  }
};

TEST_F(AnalysisTest, TheTableShowsTheSampleThatWasBroughtAndGoesOnByItself) {
  Open("TableWithMicroscope");
  EXPECT_EQ(On<Rig>("Samples")->CurrentClip(), "IdleFeces");
  // Nothing is tapped here; the table has to move on by itself within 8 seconds.
  robot.UntilScene("Microscope", 8);

  app.Restart();
  BufferManager::SetVar(Buffer::Vars::NumberAnalyzis, static_cast<int>(AnalyzeType::Water));
  Open("TableWithMicroscope");
  EXPECT_EQ(On<Rig>("Samples")->Attachment("sample"), "water");
}

TEST_F(AnalysisTest, TheLensGoesTheFingersWayAndAStepThatWouldCutItsRimIsDroppedWhole) {
  Open("Microscope");
  const Ref<Object> lens = robot.Find("Lens");
  lens->SetXY({2, 0});
  // The lens moves by the finger's path and does not jump to the finger: 200 by 100 pixels are 2
  // by 1 units, from (2, 0) to (4, 1).
  robot.Drag(Vec2(400, 300), Vec2(600, 400));
  EXPECT_LT(glm::distance(lens->Position(), Vec3(4, 1, -10)), 0.001f);

  // The rim reaches the top of the screen first; the lens stops there on its way, not sliding along the edge.
  robot.Drag(Vec2(400, 300), Vec2(700, 600));
  const float highest = GetScreen::top() - 2.5f;  // less the rim's radius
  EXPECT_LT(lens->XY().y, highest);
  EXPECT_GT(lens->XY().y, highest - 0.25f);  // within a step of the drag
  // Equal progress on both axes from (4, 1) shows that a refused step is dropped in x as well as
  // in y.
  EXPECT_NEAR(lens->XY().x - 4, lens->XY().y - 1, 0.001f);

  lens->SetXY({-2, 0});
  robot.Drag(Vec2(700, 300), Vec2(100, 300));
  const float leftmost = GetScreen::left() + 2.5f;
  EXPECT_GT(lens->XY().x, leftmost);
  EXPECT_LT(lens->XY().x, leftmost + 0.25f);
}

TEST_F(AnalysisTest, TheRingStartsNearTheCentreHoldsFurtherOutAndThenBeginsAnew) {
  Open("Microscope");
  const StartedClips clips;
  // The ring does not start at 1.7 from the centre but does at 1.4 below. Once started it holds at
  // 1.9 and is lost at 2.1, so the limit for starting is tighter than the one for keeping.
  HoldMicrobe("Centre", 1.7f, 1);
  EXPECT_EQ(FillOf("Capture ring"), 0);
  EXPECT_TRUE(FindActive("Hint finger"));

  HoldMicrobe("Centre", 1.4f, 0.5f);
  EXPECT_FALSE(FindActive("Hint finger"));
  HoldMicrobe("Centre", 1.9f, 3);
  // 0.5 seconds at 1.4 and 3 at 1.9 make 3.5, half of the 7 seconds a full ring takes.
  EXPECT_NEAR(FillOf("Capture ring"), 0.5f, 0.02f);
  EXPECT_EQ(robot.Find("Capture ring")->XY(), robot.Find("Wanted microbe")->XY());
  EXPECT_EQ(clips.Count("nb-8"), 0);  // the opening words were still being said

  HoldMicrobe("Centre", 2.1f, 4);
  EXPECT_EQ(FillOf("Capture ring"), 0);
  // Had the lost half been kept, the flash would come after 3.5 seconds. At 6.8 there is still
  // none, and 0.3 later it is there.
  HoldMicrobe("Centre", 0, 6.8f);
  EXPECT_EQ(clips.Count("nb-8"), 1);
  EXPECT_FALSE(FindActive("Flash"));
  HoldMicrobe("Centre", 0, 0.3f);
  EXPECT_TRUE(FindActive("Flash"));

  HoldMicrobe("Centre", 2.1f, 0.1f);
  HoldMicrobe("Centre", 0, 1);
  EXPECT_EQ(Deepmora::MicroscopePlayground::Instance->GetRingDelight()->FillAmount(), 0);  // no second photo is coming
}

TEST_F(AnalysisTest, TheMicrobeAndTheMixtureAreHandedOnAndTheHintsAreNotShownAgain) {
  Open("Microscope");
  const std::string wanted = On<Rig>("Wanted microbe/Body")->Skin();
  EXPECT_EQ(On<Rig>("Helper/Germ/Eyes")->Skin(), wanted);
  play::PhotographMicrobe(robot);
  play::MixMedicine(robot);
  EXPECT_EQ(On<Rig>("Photo/Germ/Body")->Skin(), wanted);
  // Worked out while the recipe is still on the screen, for comparison with the glass in the next
  // scene.
  const Color mixture = EmptyBottle::ColorMixing(On<Sprite>("Recipe/First")->color, On<Sprite>("Recipe/Second")->color);

  robot.UntilUncovered("OpenMicroscope");
  EXPECT_EQ(On<Rig>("Wanted microbe/Germ/Body")->Skin(), wanted);
  EXPECT_EQ(On<ui::Image>("Glass/Liquid")->color, mixture);
  EXPECT_TRUE(FindActive("Hint arrow"));
  play::DripMedicine(robot);
  play::PassWonPanel(robot);
  play::ReachMap(robot);

  for (const auto* scene : {"Microscope", "TableWithTestTubes", "OpenMicroscope"}) {
    // The hints stay away even after a restart, so the memory of having shown them outlasts the
    // running app.
    app.Restart();
    Open(scene);
    EXPECT_FALSE(FindActive("Hint finger") || FindActive("Hint arrow")) << scene;
  }
}

TEST_F(AnalysisTest, GoingHomeJustBeforeASceneEndsLeadsHomeAndNowhereElse) {
  Open("TableWithMicroscope");
  // Close to the moment when the table would move on by itself. The 3 seconds after going home run
  // past it, and the change that was due must not replace the map.
  robot.Wait(5.9f);
  play::GoHome(robot);
  robot.Wait(3);
  EXPECT_EQ(scenes::Active().Name(), "Map");
}

TEST(ColorMixingTest, HalvesGoToTheEvenNeighbourAndTheMixtureIsOpaque) {
  // The sums halve to 10.5, 20 and 30.5, and the halves go to the even 10 and 30.
  EXPECT_EQ(EmptyBottle::ColorMixing(Bytes(10, 20, 30), Bytes(11, 20, 31)), Bytes(10, 20, 30));
  // 11.5 goes up to 12 and 254.5 down to 254. The first colour is fully transparent, yet the
  // mixture equals an opaque one.
  EXPECT_EQ(EmptyBottle::ColorMixing(Bytes(11, 0, 255).WithAlpha(0), Bytes(12, 0, 254)), Bytes(12, 0, 254));
}

class MixingTest : public AnalysisTest {
 protected:
  void OpenTable() {
    Open("TableWithTestTubes");
    tubes = play::TubesByRecipe(robot);
  }
  void Tap(const play::Spot& spot) { play::TapWhenReady(robot, spot); }
  void UntilReady() {
    robot.Until("the pipette", [] { return LaboratoryTableController::Instance->Ready(); });
  }
  float LevelIn(int tube) const { return tubes.at(tube)->GetImage()->FillAmount(); }

  std::vector<Ref<TestTube>> tubes;  // the right two first
};

TEST_F(MixingTest, TheRackHoldsTheRecipeAndThenTheFirstColoursOfThePalette) {
  BufferManager::SetVar(Buffer::Vars::NumberWantedMicrobe, 4);
  OpenTable();
  std::vector<int> numbers;
  for (const Ref<TestTube>& tube : tubes) numbers.push_back(tube->GetNumber());
  // Microbe 4 needs colours 4 and 5; the other three tubes are filled from the start of the
  // palette with 0, 1 and 2. The order in the rack is left open.
  EXPECT_THAT(numbers, UnorderedElementsAre(4, 5, 0, 1, 2));

  for (const std::string vial : {"Recipe/First", "Recipe/Second"}) {
    for (const Ref<TestTube>& tube : tubes) {
      const bool same_sign =
          On<Sprite>(tube->GetObject().Name() + "/Sign")->picture == On<Sprite>(vial + "/Sign")->picture;
      // The comparison works both ways: a tube carries a vial's sign exactly when it has the
      // vial's colour, so neither can mislead the player.
      EXPECT_EQ(same_sign, tube->GetImage()->color == On<Sprite>(vial)->color) << vial;
    }
  }
}

TEST_F(MixingTest, AWrongPairRefillsTheSameTubesAndTheRightOneTakesElevenShakes) {
  OpenTable();
  const StartedClips clips;
  Tap(tubes[0]);
  robot.Tap(tubes[1]);  // while the pipette moves
  Tap(tubes[0]);        // already poured
  EXPECT_TRUE(LaboratoryTableController::Instance->Ready());
  // One portion takes 0.3 of a tube. The second tube is still full, because its tap fell into the
  // pipette's movement and was lost.
  EXPECT_EQ(LevelIn(0), 0.7f);
  EXPECT_EQ(LevelIn(1), 1);

  // The right two come first in the list, so index 3 makes a wrong pair with the tube already
  // poured.
  Tap(tubes[3]);
  UntilReady();
  EXPECT_EQ(clips.Count("nb-12"), 1);
  // A sum of 2 means that both tubes are full again.
  EXPECT_EQ(LevelIn(0) + LevelIn(3), 2);
  EXPECT_EQ(FillOf("First portion") + FillOf("Second portion"), 0);
  // Compares references, so the tubes must be the same objects in the same order, not new ones.
  EXPECT_EQ(play::TubesByRecipe(robot), tubes);

  // The right pair in reverse order, which is accepted just as well.
  Tap(tubes[1]);
  Tap(tubes[0]);
  robot.Find("Gauge");
  robot.Wait(0.6f);
  // Taken once the flask has come to rest, so that the end of the last shake can be compared with
  // it.
  const Vec2 rest = robot.Find("Flask")->XY();
  for (int shake = 0; shake < 11; ++shake) {
    // The gauge has to be there before each of the eleven shakes and gone after the last. If the
    // second tap of a round counted too, it would vanish early and fail here.
    ASSERT_TRUE(FindActive("Gauge")) << shake;
    robot.Tap("Flask");
    robot.Tap("Flask");  // lost in the running shake
    robot.Wait(0.4f);
  }
  EXPECT_FALSE(FindActive("Gauge"));
  EXPECT_EQ(robot.Find("Flask")->XY(), rest);
}

TEST_F(MixingTest, InHardModeAColourCanBePutBackOrChangedBeforeItIsPoured) {
  BufferManager::SetVar(Buffer::Vars::GameMode, kHard);
  OpenTable();
  // This tap must have no effect; the steps below start from an empty pipette.
  Tap("Flask");  // with an empty pipette
  Tap(tubes[2]);
  UntilReady();
  // In hard mode the colour stays in the pipette until the flask is tapped, and the hint points
  // there.
  EXPECT_EQ(FillOf("First portion"), 0);
  EXPECT_EQ(robot.Find("Hint finger")->XY(), robot.Find("Flask")->XY());

  // Tapping the tube the colour came from puts it back: the tube is full and the pipette empty.
  Tap(tubes[2]);
  UntilReady();
  EXPECT_EQ(LevelIn(2), 1);
  EXPECT_EQ(FillOf("Glass/Liquid"), 0);

  Tap(tubes[2]);
  // Another tube while the pipette is full swaps the colour. Tube 2 gets its portion back, and the
  // flask receives the colour of tube 0 alone.
  Tap(tubes[0]);
  Tap("Flask");
  UntilReady();
  EXPECT_EQ(LevelIn(2), 1);
  EXPECT_FALSE(tubes[2]->IsEmpty());
  EXPECT_EQ(FillOf("First portion"), 1);
  EXPECT_EQ(On<ui::Image>("First portion")->color, tubes[0]->GetImage()->color);
}

TEST_F(MixingTest, SlidingTheShelfTakesTheHintsAwayAndIdlingBringsOneForTheNextColour) {
  OpenTable();
  EXPECT_EQ(robot.Find("Hint finger", 0)->XY(), tubes[1]->GetObject().XY());
  robot.Wait(1);
  EXPECT_TRUE(FindActive("Hint finger"));
  robot.Swipe("Shelf", Swipe::Left);
  // Sliding hides the hint for at least 13 seconds, and the next one has to come within 2 more.
  EXPECT_FALSE(robot.Within(13, [] { return bool{FindActive("Hint finger")}; }));
  EXPECT_EQ(robot.Find("Hint finger", 2)->XY(), tubes[0]->GetObject().XY());

  Tap(tubes[0]);
  UntilReady();
  // The first colour has been poured, so the hint moves on to the one still needed.
  EXPECT_EQ(robot.Find("Hint finger", 15)->XY(), tubes[1]->GetObject().XY());
}

TEST_F(AnalysisTest, ADropFormsOnlyWhileTheSightStaysNearEnough) {
  BufferManager::SetVar(Buffer::Vars::GameMode, kHard);
  Open("OpenMicroscope");
  const StartedClips clips;
  // 1.2 from the sight is too far for a drop to form, while 0.8 below is near enough.
  HoldMicrobe("Sight", 1.2f, 1);
  EXPECT_EQ(FillOf("Glass/Liquid"), 1);

  HoldMicrobe("Sight", 0.8f, 1.3f);
  // A drop takes 0.33 of the glass while it forms. It is not finished after 1.3 seconds, so moving
  // away gives the liquid back, shrinks the drop to nothing and plays no sound.
  EXPECT_FLOAT_EQ(FillOf("Glass/Liquid"), 0.67f);
  HoldMicrobe("Sight", 1.2f, 1);
  EXPECT_EQ(FillOf("Glass/Liquid"), 1);
  EXPECT_EQ(robot.Find("Drop")->LocalScale().x, 0);
  EXPECT_EQ(clips.Count("dropp"), 0);
}

TEST_F(AnalysisTest, ASightThatWaversWhileADropFallsStartsNoSecondDrop) {
  Open("OpenMicroscope");
  const StartedClips clips;
  HoldMicrobe("Sight", 0, 1.6f);
  // The first drop is already falling. Leaving for 0.05 seconds and coming back must not begin
  // another, so one sound and one portion are counted.
  HoldMicrobe("Sight", 3, 0.05f);
  HoldMicrobe("Sight", 0, 0.6f);
  HoldMicrobe("Sight", 3, 3);
  EXPECT_EQ(clips.Count("dropp"), 1);
  EXPECT_FLOAT_EQ(FillOf("Glass/Liquid"), 0.67f);

  // Nine steady seconds bring the two drops that are left, three in all, and then the closing
  // sound once.
  HoldMicrobe("Sight", 0, 9);
  EXPECT_EQ(clips.Count("dropp"), 3);
  EXPECT_EQ(clips.Count("chwak"), 1);
}

TEST_F(AnalysisTest, TheCureLeadsToTheEndingOfTheSelectedLevel) {
  const std::pair<Scenes, std::string_view> kEndings[] = {
      {Scenes::CutsceneMedicineStart, "CutsceneMedicineEnd"},
      {Scenes::CutsceneMedicineReefStart, "CutsceneMedicineReefEnd"},
      {Scenes::CutsceneBioStart, "Map"},
  };
  for (const auto& [level, ending] : kEndings) {
    app.Restart();
    // Set after the restart and before the scene opens. The first two levels lead to their own
    // closing cutscenes, the third straight to the map.
    SelectedLevel::selectedLevel() = level;
    Open("OpenMicroscope");
    play::DripMedicine(robot);
    play::PassWonPanel(robot);
    robot.UntilScene(ending, 5);
  }
}

}  // namespace
