/*
 * Plays through the map screen with a simulated player and checks which level buttons are open,
 * highlighted and moving, and where they lead. The helpers in the fixture read that state from the
 * live buttons held by LevelProgression, while taps and waits go through the robot inherited from
 * ShellTest. Progress is stored before the app starts, or earned by
 * LevelProgression::UnlockNewLevel, and the map is then entered to see its effect. One free
 * function measures whether a button can be tapped, and is used on the main menu, the map and a
 * level scene.
 */
#include <limits>

#include "engine/audio/started_clips.h"
#include "engine/core/screen.h"
#include "engine/input/picking.h"
#include "engine/particles/particles.h"
#include "engine/ui/rect.h"
#include "game/kit/finger.h"
#include "game/shell/level_button.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "services/audio/audio_controller.h"
#include "tests/game/shell/shell_fixture.h"
#include "tests/play/roads/roads.h"

namespace map_test {

using namespace engine;
using Qor::SceneLoader;
using Qor::Scenes;
using Qor_Tutorials::Finger;
using testing::ElementsAre;
using testing::SizeIs;

class Map : public ShellTest {
 protected:
  // The names come back in the order of AllLevels, and the tests compare them with ElementsAre, so
  // moving a button in that list changes the expected results too.
  template <class Condition>
  static std::vector<std::string> ButtonsWhere(Condition holds) {
    std::vector<std::string> names;
    for (const Ref<LevelButton>& button : LevelProgression::Instance->AllLevels()) {
      if (holds(button->GetObject())) names.push_back(button->Name());
    }
    return names;
  }

  static std::vector<std::string> Open() {
    // A level counts as open when its Padlock is inactive. The result of Find is used unchecked,
    // so a button without a Padlock would break the helper rather than be reported as open.
    return ButtonsWhere([](const Object& button) { return !button.Find("Padlock")->IsActive(); });
  }
  static std::vector<std::string> Highlighted() {
    return ButtonsWhere([](const Object& button) { return button.GetInChildren<Particles>()->IsPlaying(); });
  }
  static std::vector<std::string> Moving() {
    // A button moves if its rig has a current animation, whichever clip that is.
    return ButtonsWhere([](const Object& button) { return bool{button.GetInChildren<Rig>()->Current()}; });
  }

  void Visit(const std::string& road, const std::string& scene) {
    play::EnterRoad(robot, road);
    robot.UntilUncovered(scene, 5);
  }
};

TEST_F(Map, PlayLeadsToItWithTheMusicUnbroken) {
  // Made before the start, so the count covers the whole run: a restart of the song on any later
  // change of scene would make it 2.
  const StartedClips started;
  app.Start();
  robot.UntilUncovered("MainMenu");
  const Ref<Rig> logo = robot.Find("Logo")->Get<Rig>();
  // The clips are awaited one after another, so this passes only if the logo shows itself first
  // and then reaches both idles in this order.
  for (const char* clip : {"Show", "Idle1", "Idle2"}) robot.Until(clip, [&] { return logo->CurrentClip() == clip; });

  play::ReachMap(robot);
  EXPECT_TRUE(Qor::AudioController::IsSoundPlaying("Loop 26 song"));
  EXPECT_EQ(started.Count("Loop 26 song"), 1);

  // The way back is taken once by the button and once by the back key, as either could restart the
  // song.
  robot.Tap("Home");
  robot.UntilUncovered("MainMenu");
  play::ReachMap(robot);
  robot.Back();
  robot.UntilUncovered("MainMenu");
  EXPECT_EQ(started.Count("Loop 26 song"), 1);
}

TEST_F(Map, AtFirstOnlyTheFirstLevelAndTheFireBrigadeAnswer) {
  StartOnTheMap();
  EXPECT_THAT(Open(), ElementsAre("flight-forest", "fire-brigade"));
  EXPECT_THAT(Highlighted(), ElementsAre("flight-forest"));

  for (const play::Road& road : play::Roads()) {
    if (road.name == "flight-forest" || road.always_open) continue;
    robot.Tap(std::string(road.name));
    // An assertion that stops the test, because once a locked button has started a load, the
    // remaining taps would land in another scene.
    ASSERT_FALSE(SceneLoader::IsLoadingLevel()) << road.name;
  }
  Visit("fire-brigade", "game");
}

TEST_F(Map, TheFingerComesOnceToThoseWhoWait) {
  StartOnTheMap();
  Visit("flight-forest", "Office");  // too quickly for it
  robot.Tap("Home");
  robot.UntilScene("Map");

  // Together with the limit of the search below, this places the finger's arrival between about
  // 1.4 and 1.65 seconds of waiting.
  robot.Wait(1.4f);
  EXPECT_FALSE(FindFirst<Finger>());
  const Ref<Finger> finger = robot.Find<Finger>(0.25f);
  EXPECT_EQ(finger->skeleton->CurrentClip(), "Tap");
  EXPECT_NEAR(finger->GetObject().Scale().y, 1.f / 3, 0.001f);
  EXPECT_LT(glm::distance(play::Spot(finger).Middle(), play::Spot("flight-forest").Middle()), 1);

  // Having been shown, the finger must stay away on the next return, even after 3 seconds, about
  // twice the time it needed before.
  Visit("flight-forest", "Office");
  play::GoHome(robot);
  robot.Wait(3);
  EXPECT_FALSE(FindFirst<Finger>());
}

TEST_F(Map, AWinOpensAndHighlightsTheNextButtonAlsoAfterARestart) {
  StartOnTheMap();
  Visit("flight-forest", "Office");
  // Called while the level's scene is up, as a win would do it; the map is built afterwards and
  // has to pick the change up.
  LevelProgression::UnlockNewLevel();
  play::GoHome(robot);
  EXPECT_THAT(Open(), ElementsAre("flight-forest", "car-wash", "fire-brigade"));
  EXPECT_THAT(Highlighted(), ElementsAre("car-wash"));
  EXPECT_THAT(Moving(), ElementsAre("car-wash", "fire-brigade"));

  app.Restart();
  StartOnTheMap();
  EXPECT_THAT(Highlighted(), ElementsAre("car-wash"));
  // On the return from flight-forest that button stood still, but after a restart it moves as
  // well. The highlight is on car-wash in both cases.
  EXPECT_THAT(Moving(), ElementsAre("flight-forest", "car-wash", "fire-brigade"));
  Visit("car-wash", "CarWash");
}

TEST_F(Map, WithAllWonItSuggestsOneByChanceAndTheCounterNeverWrapsRound) {
  // With the largest int stored, one more win would overflow a plain increment. A counter wrapped
  // to a negative number would lock levels again, and the count of 16 below would fail.
  SaveProgress(std::numeric_limits<int>::max());
  LevelProgression::UnlockNewLevel();
  StartOnTheMap();
  EXPECT_THAT(Open(), SizeIs(16));

  std::set<std::string> suggested;
  for (int visit = 0; visit < 6; ++visit) {
    // Stops the test on an empty list, as front() below needs an element.
    ASSERT_THAT(Highlighted(), SizeIs(1));
    suggested.insert(Highlighted().front());
    robot.Back();
    play::ReachMap(robot);
  }
  // A fixed suggestion would leave one name in the set after six visits; two different ones are
  // enough to pass.
  EXPECT_GT(suggested.size(), 1u);
}

TEST_F(Map, EveryButtonLeadsToItsOwnGame) {
  struct Way {
    std::string road, scene;
    // None stands for a road that leaves SelectedLevel untouched, which the loop below checks as
    // strictly as a set one.
    Scenes briefing = Scenes::None;
  };
  const Way ways[] = {
      {"flight-forest", "Office", Scenes::GameForest},
      {"car-wash", "CarWash"},
      {"lab-medicine", "CutsceneMedicineStart"},
      {"flight-flood", "Office", Scenes::GameFlood},
      {"tire-service", "TireService"},
      {"lab-boat", "CutsceneRescueBoatStart"},
      {"flight-avalanche", "Office", Scenes::GameAvalanche},
      {"workshop", "Workshop"},
      {"lab-microbes", "CutsceneMicroBiologistStart"},
      {"flight-landslide", "Office", Scenes::GameLandslide},
      {"lab-operation", "CutsceneBioStart"},
      {"lab-medicine-reef", "CutsceneMedicineReefStart"},
      {"flight-volcano", "Office", Scenes::GameVolcano},
      {"lab-laser", "CutsceneKillThemAllStart"},
      {"lab-microbes-reef", "CutsceneMicroBiologistReefStart"},
      {"fire-brigade", "game"},
  };
  // With no wins two buttons are open, and each win opens one more, so 14 is the smallest number
  // that opens all 16.
  SaveProgress(14);
  StartOnTheMap();
  std::vector<std::string_view> roads;
  for (const play::Road& road : play::Roads()) roads.push_back(road.name);
  EXPECT_THAT(Open(), testing::ElementsAreArray(roads));

  // This visit has to come before the loop. It uses up the introduction, without which
  // lab-medicine, the first laboratory in the table, would lead to CutsceneStart instead of its
  // own scene.
  Visit("lab-boat", "CutsceneStart");  // before the laboratory's first game only
  EXPECT_EQ(SelectedLevel::selectedLevel(), Scenes::CutsceneRescueBoatStart);
  play::GoHome(robot);

  for (const Way& way : ways) {
    // Cleared before each visit, so that a value left by the previous road can't pass for one set
    // by this road.
    SelectedLevel::selectedLevel() = Scenes::None;
    Visit(way.road, way.scene);
    EXPECT_EQ(SelectedLevel::selectedLevel(), way.briefing) << way.road;
    play::GoHome(robot);
  }
}

TEST_F(Map, AFlightButtonWithoutABriefingOpensTheChoiceOfAircraft) {
  // A scene with a single button, whose goToAirGarage flag makes it skip the Office. The chosen
  // level then travels in SelectedSkyvarroLevelParams, which is checked at the end.
  app.StartWith(R"(
    - {name: Events, with: {ui.Router: }}
    - name: Canvas
      with: {ui.Canvas: }
      children: [{template: shell/map/button, with: {LevelButton: {level: GameVolcano, goToAirGarage: true}}}])");
  robot.UntilUncovered("Test");
  robot.Tap("Level");
  robot.UntilUncovered("AirGarageScene");
  EXPECT_EQ(QorStudio::SelectedSkyvarroLevelParams::curentLevelScene(), Scenes::GameVolcano);
}

/// The widest circle in its rectangle is on the screen, is large enough for a child, and nothing else covers it.
void ExpectInReach(const std::string& name) {
  SCOPED_TRACE(name);
  const Ref<ui::Rect> rect = play::FindActive(name)->Get<ui::Rect>();
  const Vec2 middle = play::Spot(rect).Middle();
  // Half the width on the screen, less 2 percent so that the sampled points fall just inside the
  // edge. The shrunken circle is what gets measured: a width of 120 gives 2 * 58.8 = 117.6 and
  // passes, while 117 gives 114.66 and fails.
  const float radius = (rect->LocalToScreen(rect->LocalBox().max).x - middle.x) * 0.98f;
  EXPECT_GE(2 * radius, 115);
  // Eight points, from 0 to 315 degrees.
  for (float angle = 0; angle < 360; angle += 45) {
    const Vec2 edge = middle + radius * DirectionOf(angle);
    const std::optional<Hit> hit = picking::At(edge);
    EXPECT_TRUE(play::Spot(edge).IsOnScreen()) << angle;
    // A tap that hits nothing fails here as well, and a hit on a part inside the button counts as
    // the button.
    EXPECT_TRUE(hit && hit->object->IsWithin(rect->GetObject())) << angle;
  }
}

TEST_F(Map, EveryButtonIsInReachOnEveryScreen) {
  // From 4:3 up to 20:9, so both the height and the width get tight in turn.
  for (const Pixels& size : {Pixels{1280, 960}, {1280, 800}, {1280, 720}, {1440, 720}, {1600, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    app.Settings().screen_size = size;
    app.Restart();
    app.Start();
    robot.UntilUncovered("MainMenu");
    for (const char* name : {"Play", "Settings", "Tester corner"}) ExpectInReach(name);

    play::ReachMap(robot);
    ExpectInReach("Home");
    // Locked buttons are measured too, as no level has been won here.
    for (const play::Road& road : play::Roads()) ExpectInReach(std::string(road.name));
    Visit("flight-forest", "Office");
    ExpectInReach("Home");
    play::GoHome(robot);
  }
}

TEST_F(Map, ARobotHasTravelledALevelOnlyIfThatUnlocksTheNext) {
  // Leaves the level by the back key, so nothing is unlocked and Travel has to report the robot as
  // stuck.
  const auto give_up = [](play::Robot& player) {
    player.UntilUncovered("Office");
    player.Back();
  };
  app.Start();
  EXPECT_THROW(play::Travel(robot, {"flight-forest", give_up}), play::Stuck);
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
  // The next button is still locked, so trying to enter it must throw as well instead of passing
  // unnoticed.
  EXPECT_THROW(play::EnterRoad(robot, "car-wash"), play::Stuck);
}

}  // namespace map_test
