// Adverts and the rating among the real scenes, from a cold start and by touch alone.

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/device/services/ads.h"
#include "engine/ui/text.h"
#include "game/flight/garage/scrolling_garage.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "tests/play/roads/flight_steps.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace phone_test {

using namespace engine;
using play::FindActive;
using Qor::SceneLoader;
using Qor::Scenes;

// Not built on ShellTest, whose bare rooms would replace the garage and the flight that are needed
// here.
class Phone : public testing::Test {
 protected:
  // Waits for the banner as well as the menu, so a test that follows starts with the ad service
  // running.
  void Launch(std::string language = "en") {
    app.Settings().language = std::move(language);
    app.Restart();
    app.Start();
    robot.UntilUncovered("MainMenu");
    robot.Find("Ad Banner", 6);
  }

  // Makes an interstitial due. The length comes from the running service's settings, so it is read
  // after Launch.
  void WaitOutInterval() { robot.Wait(static_cast<float>(Ads::Current().settings.interstitial_interval)); }

  TestApp app{app::RegisterGame, {.device = "phone"}};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(Phone, TheMenusBannerIsAwayUntilHalfASecondAfterTheQuitQuestion) {
  Launch();
  // Both ways of saying no are tried: the button, and a tap on a bare part of the screen.
  for (const play::Spot& no : {play::Spot("Cancel"), play::Spot(Vec2{20, 700})}) {
    robot.Back();
    robot.UntilStill("Cancel");
    EXPECT_FALSE(FindActive("Ad Banner"));
    robot.Tap(no);
    // The two waits bracket the half second: still away at 0.3, back at 0.6.
    robot.Wait(0.3f);
    EXPECT_FALSE(FindActive("Ad Banner"));
    robot.Wait(0.3f);
    EXPECT_TRUE(FindActive("Ad Banner"));
  }
}

TEST_F(Phone, TheFlightThatAVideoPaysForStartsOnceAndNotBehindIt) {
  Launch();
  play::EnterRoad(robot, "flight-forest");
  robot.UntilUncovered("Office");
  robot.UntilUncovered("AirGarageScene", 60);
  play::TurnGarageTo(robot, 1);
  const Ref<Object> play = AirGarage::ScrollingGarage::Instance()->currentCar->Find("Play");
  std::vector<Scenes> entered;
  const Tracked owner;
  // Listening begins in the garage, so the scenes passed on the way there are not in the list.
  SceneLoader::OnSceneLoaded() += {&owner, [&](Scenes, Scenes scene) { entered.push_back(scene); }};

  robot.Tap(play);
  // Closed before the prize, so this first attempt must not start the flight.
  robot.Tap(robot.Find("Ad Close"));
  robot.Wait(2);
  robot.Tap(play);
  robot.Find("Prize");
  // Lets an interstitial fall due while the video is still open; otherwise its absence after the
  // flight has started would prove nothing. The prize is already earned, yet no scene may load
  // behind the advert.
  WaitOutInterval();
  EXPECT_THAT(entered, testing::IsEmpty());

  robot.Tap("Ad Close");
  robot.Wait(5);
  EXPECT_THAT(entered, testing::ElementsAre(Scenes::GameForest));
  EXPECT_FALSE(FindActive("Ad Screen")) << "an interstitial has come on the video's heels";
  // The advert must also give game time back when it closes.
  EXPECT_EQ(clock::Scale(), 1);
}

TEST_F(Phone, TheBackKeyClosesAnAdvertAndTheSceneBeneathNeverHearsIt) {
  Launch();
  WaitOutInterval();
  robot.Tap("Play");
  robot.UntilScene("Map");
  robot.Find("Ad Screen");
  // One press has two possible takers, the advert and the map. The checks below show that the map
  // neither left nor began to.
  robot.Back();
  robot.Wait(2);
  EXPECT_FALSE(FindActive("Ad Screen"));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());

  // With the advert gone, the same key reaches the map again.
  robot.Back();
  robot.UntilScene("MainMenu");
}

TEST_F(Phone, ALongAbsenceDuringAnAdBringsNoSecondOne) {
  Launch();
  WaitOutInterval();
  robot.Tap("Play");
  robot.Find("Ad Screen");
  // An absence this long would bring an advert by itself, but one is already open. After it is
  // closed, no other may follow.
  robot.Background(60);
  robot.Wait(1);
  robot.Tap("Ad Close");
  robot.Wait(1);
  EXPECT_FALSE(FindActive("Ad Screen"));
  play::CheckMapIsCalm(robot);
}

TEST_F(Phone, ComingBackAfterALongAbsenceBringsAnAdvertOnlyOnceOneCanBeShown) {
  // Launch is avoided here, because it would wait until the ad service is up.
  app.Start();
  robot.Frames(10);
  robot.Background(40);  // before the ad service is there
  robot.UntilUncovered("MainMenu");
  robot.Find("Ad Banner", 6);
  EXPECT_FALSE(FindActive("Ad Screen"));

  // The same absence again, now with the service running and an interstitial due, so the advert
  // has to come.
  WaitOutInterval();
  robot.Background(40);
  robot.Find("Ad Screen", 1);
}

TEST_F(Phone, AnAdvertSpeaksThePhonesLanguageOrElseEnglish) {
  // German has no text of its own here and falls back to English.
  for (const auto& [language, words] : {std::pair{"ru", "Место для рекламы"}, {"de", "Room for an advert"}}) {
    Launch(language);
    EXPECT_EQ(robot.Find("Ad Banner/Words")->Get<ui::Text>()->text, words);
  }
}

}  // namespace phone_test
