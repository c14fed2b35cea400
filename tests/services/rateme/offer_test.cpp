/*
 * Leaves game scenes by the home button and checks whether the rating scene comes between them and
 * the map. Leave does this in a new run and TapHome within the current one, and both answer with
 * the scene reached. The stored count `ViewRateMe` links the runs, as it outlives a restart.
 */
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/rateme/rata_me_base_offer.h"
#include "tests/services/rateme/rating_fixture.h"

namespace RateMePlugin {
namespace {

using Qor::SceneLoaderBase;
using testing::ElementsAre;

class RatingOfferTest : public RatingFixture {
 protected:
  /// Taps the home button of a new run in `scene`, and answers with the scene that follows.
  std::string Leave(std::string_view scene) {
    // A new run has shown no dialog yet, so the minimum time between two dialogs cannot hide the
    // effect of the exit count.
    app.Restart();
    app.Start(scene);
    return TapHome();
  }

  std::string TapHome() {
    // Read before the tap, because the wait below is for a name that differs from it.
    const std::string from = SceneLoaderBase::GetCurrentSceneName();
    Player().Tap("Home");
    Player().Until("another scene", [&] { return SceneLoaderBase::GetCurrentSceneName() != from; });
    const std::string reached = SceneLoaderBase::GetCurrentSceneName();
    Player().UntilUncovered(reached);
    return reached;
  }

  // Stays in the same run, unlike Leave, so the time since the last dialog still matters.
  void ReturnTo(std::string_view scene) {
    SceneLoaderBase::SwitchToScene(scene);
    Player().UntilUncovered(scene);
  }

  std::string LitStars() {
    std::string lit;
    for (int i = 1; i <= 5; ++i) {
      lit += Player().Find(fmt::format("Star {}", i))->Get<engine::ui::Image>()->color.a == 1 ? '*' : '.';
    }
    return lit;
  }
};

TEST_F(RatingOfferTest, TheFirstExitFromTheFireBrigadePassesThroughTheDialogToTheMap) {
  ASSERT_EQ(Leave("game"), "RateMeScene");
  Player().Tap("Close");
  Player().UntilUncovered("Map");
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 1));
}

TEST_F(RatingOfferTest, TheFourthStarRatesByItselfAndNobodyIsAskedAgain) {
  ASSERT_EQ(Leave("GameFloodExtinguish"), "RateMeScene");
  EXPECT_EQ(LitStars(), ".....");
  Player().Tap("Star 4");
  EXPECT_EQ(LitStars(), "****.");
  // The rating comes about a second after the star: not yet at 0.7 seconds, but done at 1.1.
  app.Wait(0.7f);
  EXPECT_EQ(engine::StoreReview::Current().TimesAsked(), 0);
  app.Wait(0.4f);
  EXPECT_EQ(engine::StoreReview::Current().TimesAsked(), 1);
  Player().UntilUncovered("Map");
  EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));

  // With four exits stored the next would be the fifth, which asks. After a good rating it leads
  // straight to the map, and the count stays at 4.
  engine::Prefs::SetInt("ViewRateMe", 4);
  EXPECT_EQ(Leave("game"), "Map");
  EXPECT_EQ(engine::Prefs::GetInt("ViewRateMe"), 4);
}

TEST_F(RatingOfferTest, OnlyTheFirstAndTheFifthExitAsk) {
  std::string asked;
  // Each exit is a new run on the same stored count. A dialog still open is dropped by the next
  // restart.
  for (int exit = 1; exit <= 7; ++exit) asked += Leave("game") == "RateMeScene" ? 'R' : '-';
  EXPECT_EQ(asked, "R---R--");
}

TEST_F(RatingOfferTest, AnExitSoonAfterTheDialogDoesNotCount) {
  Leave("game");
  Player().Tap("Close");
  Player().UntilUncovered("Map");
  ReturnTo("game");
  EXPECT_EQ(TapHome(), "Map");
  EXPECT_EQ(engine::Prefs::GetInt("ViewRateMe"), 1);
}

TEST_F(RatingOfferTest, NothingIsAskedOrCountedOfflineFromOtherScenesOrOnADesktop) {
  app.Start("game");
  engine::Device::Current().reachability = engine::Reachability::None;
  EXPECT_EQ(TapHome(), "Map");
  EXPECT_EQ(Leave("MainMenu"), "Map");

  app.Settings().device = "desktop";
  app.Restart();
  // With the network there, only the kind of device can be what keeps the dialog away.
  engine::Device::Current().reachability = engine::Reachability::WiFi;
  app.Start("game");
  EXPECT_EQ(TapHome(), "Map");
  EXPECT_FALSE(engine::Prefs::Has("ViewRateMe"));
}

TEST_F(RatingOfferTest, TheSceneCanBeLeftWhenNoOfferLedThere) {
  app.Start("RateMeScene");
  app.Frames();
  Player().Tap("Close");
  Player().UntilUncovered("MainMenu");
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
}

TEST_F(RatingOfferTest, TheTesterMenuSaysWhenItComes) {
  std::string text;
  RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
  engine::Device::Current().platform = engine::Platform::Linux;
  RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
  EXPECT_EQ(text,
            "Rate Me after: <b>GameFloodExtinguish game </b>scenes. With interval: <b>65</b> sec\n"
            "Rate Me is <b>disabled!</b>\n");
}

}  // namespace
}  // namespace RateMePlugin
