/*
 * Follows the briefing in the office from the choice of a level to the garage, checking the news
 * shown, the presenter, the clips heard and the level handed on. Most tests let the scene run by
 * itself and watch it through the robot; the last one looks at the flight menu instead. Chosen
 * level, preferences and sounds outlive a scene, so tests set them before entering.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/prefs.h"
#include "engine/rig/rig.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "services/audio/audio_controller.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace office_test {

using namespace engine;
using Qor::Scenes;
using QorStudio::SelectedSkyvarroLevelParams;
using testing::ElementsAre;

class Office : public testing::Test {
 protected:
  // The level is chosen before the switch, so that the office finds it on starting.
  void Enter(Scenes level) {
    SelectedLevel::selectedLevel() = level;
    Qor::SceneLoader::SwitchToScene(Scenes::Office);
    robot.UntilUncovered("Office");
  }

  std::string Presenter() {
    robot.Find("Child");
    return robot.Find("Presenter")->Get<Rig>()->Skin();
  }

  static bool AlarmSounds() {
    return Qor::AudioController::IsSoundPlaying("Serena") || Qor::AudioController::IsSoundPlaying("kolokol pozar");
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(Office, AMapButtonPlaysTheBriefingWithOneAlarmAndReachesTheGarageUnaided) {
  app.Start();
  play::EnterRoad(robot, "flight-forest");
  // Chosen after entering the road and before the office appears: the office must put the default
  // aircraft back.
  TransportManager::SetSelectedTransport(TransportManager::Transports::HelicopterType3);
  robot.UntilScene("Office");
  const StartedClips heard;
  robot.Find("Forest news");
  robot.UntilScene("AirGarageScene");

  std::vector<std::string> names = heard.Names();
  std::erase_if(names, [](const std::string& name) { return name == "Televisor" || name == "p-4"; });
  // The order is checked as well as the number, so an alarm clip started twice would fail here.
  EXPECT_THAT(names, ElementsAre("p-5", "kolokol pozar", "Serena", "p-6", "p-8"));
  EXPECT_FALSE(AlarmSounds());
  EXPECT_EQ(SelectedSkyvarroLevelParams::curentLevelScene(), Scenes::GameForest);
  EXPECT_EQ(TransportManager::selectedTransport(), TransportManager::Transports::defaultType);
}

TEST_F(Office, LaterVisitsSkipTheWelcomeAndShowTheirLevelWithAnotherPresenter) {
  // This first visit uses up the welcome. The presenter seen here is also the one the next visit
  // must not repeat.
  app.Start("Office");
  std::string last = Presenter();
  const StartedClips heard;
  // None and CarWash are not flight levels; for them the office falls back to the forest, both in
  // the news and in the level handed on.
  for (const auto& [level, report, handed_on] : {std::tuple{Scenes::GameFlood, "Flood news", Scenes::GameFlood},
                                                 {Scenes::GameAvalanche, "Avalanche news", Scenes::GameAvalanche},
                                                 {Scenes::GameLandslide, "Landslide news", Scenes::GameLandslide},
                                                 {Scenes::GameVolcano, "Volcano news", Scenes::GameVolcano},
                                                 {Scenes::None, "Forest news", Scenes::GameForest},
                                                 {Scenes::CarWash, "Forest news", Scenes::GameForest}}) {
    robot.UntilUncovered("AirGarageScene");
    Enter(level);
    robot.Find(report, 1);
    EXPECT_THAT(Presenter(), testing::AllOf(testing::Ne(last), testing::Ne("default")));
    last = Presenter();
    robot.UntilScene("AirGarageScene");
    EXPECT_EQ(SelectedSkyvarroLevelParams::curentLevelScene(), handed_on) << report;
  }
  EXPECT_EQ(heard.Count("p-4"), 0);
  EXPECT_EQ(heard.Count("Serena"), 6);
}

TEST_F(Office, AnOnlyPresenterReadsTheNewsAgain) {
  // With Professor as the only skin and also the last one used, avoiding a repeat is impossible,
  // and the choice must still end with a presenter.
  app.Write("flight/office/presenter.rig.yaml", "{extends: cast/figure, skins: {Professor: }}");
  Prefs::SetString("LastTVCharacter", "Professor");
  app.Start("Office");
  EXPECT_EQ(Presenter(), "Professor");
}

TEST_F(Office, SkippingDuringTheWelcomeStillHandsTheLevelOn) {
  app.Start("Map");
  Enter(Scenes::GameVolcano);
  robot.Tap("Skip");
  robot.UntilUncovered("AirGarageScene", 3);
  EXPECT_EQ(SelectedSkyvarroLevelParams::curentLevelScene(), Scenes::GameVolcano);
  EXPECT_FALSE(AlarmSounds());
}

TEST_F(Office, GoingHomeAsThePilotReachesTheDoorEndsOnASilentMap) {
  app.Start("Office");
  const Ref<Object> pilot = robot.Find("Nubba");
  // Just before the pilot would leave for the garage, so going home competes with that change of
  // scene.
  robot.Until("the door", [&] { return pilot->Position().x > 10.5f; });
  robot.Back();
  robot.UntilUncovered("Map");
  // Leaves time for a late switch to the garage or a late alarm to show itself.
  robot.Wait(2);
  EXPECT_EQ(Qor::SceneLoader::GetCurrentScene(), Scenes::Map);
  EXPECT_FALSE(AlarmSounds());
}

TEST_F(Office, TheFlightMenuShowsOneBackdropAndInvitesEveryTenSeconds) {
  app.Write("zone.template.yaml", "{name: Zone, at: [3, 3], scale: 2}");
  const StartedClips heard;
  app.StartWith("[{name: Menu, with: {QorStudio.MainMenuController: {m_Zones: [zone], m_ZoneContainer: .}}}]");
  // Long enough for one invitation near the start and another ten seconds later, but not for a
  // third.
  app.Wait(11.5f);
  // The template places the zone at (3, 3); the menu must move it to the origin.
  EXPECT_EQ(robot.Find("Menu/Zone")->Position(), Vec3{});
  const auto invitation = testing::AnyOf("p-1", "p-2", "p-3");
  EXPECT_THAT(heard.Names(), ElementsAre("GameBackground", invitation, invitation));
}

}  // namespace office_test
