/*
 * Checks the aircraft garage, a strip of six cards that the player turns by dragging or by arrows,
 * and whose Play button starts the chosen level. On the first visit of a day the strip first shows
 * all its cards, starting from the far end, so most tests let a helper turn it to a given card
 * before they act. The level to start is held in a static value that is set by the fixture and
 * cleared by a start. On a phone some cards ask for a video first.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "game/flight/garage/scrolling_garage.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "tests/play/roads/flight_steps.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace garage_test {

using namespace engine;
using namespace std::chrono_literals;
using Qor::Scenes;
using QorStudio::SelectedSkyvarroLevelParams;
using testing::ElementsAre;
using Transports = TransportManager::Transports;

class Garage : public testing::Test {
 protected:
  explicit Garage(const char* device = "desktop") : app(app::RegisterGame, {.device = device, .language = "en"}) {
    // Written before the app starts: a level with nothing but a camera, so that Play has somewhere
    // to lead.
    app.WriteScene("GameFlood", "objects: [{name: Main Camera, with: {Camera: }}]");
    app.Start();
    play::ReachMap(robot);
    Enter();
    SelectedSkyvarroLevelParams::curentLevelScene() = Scenes::GameFlood;
  }

  void Enter() {
    Qor::SceneLoader::SwitchToScene(Scenes::AirGarageScene);
    robot.UntilUncovered("AirGarageScene");
  }

  static Ref<Object> Card() { return AirGarage::ScrollingGarage::Instance()->currentCar; }

  static std::vector<int> CardsOfferingPlay() {
    std::vector<int> cards;
    for (const Ref<Object>& card : Card()->Parent()->Children()) {
      // A card that doesn't offer Play has its button shrunk to nothing, not switched off, so the
      // scale tells them apart.
      if (card->Find("Play")->LocalScale().x > 0) cards.push_back(card->SiblingIndex());
    }
    return cards;
  }

  void DragBy(float pixels, Vec2 from = {640, 420}) {
    robot.Drag(from, from + Vec2{pixels, 0}, 0.2f);
    // Leaves the strip time to settle on a card before anything is checked.
    robot.Wait(1.2f);
  }

  static std::vector<int> CardsMarkedWithAVideo() {
    std::vector<int> cards;
    for (const Ref<Object>& card : Card()->Parent()->Children()) {
      // Not every card need have a mark, so a missing one counts the same as one switched off.
      const Ref<Object> mark = card->Find("Play/Video mark");
      if (mark && mark->Get<ui::Image>()->IsEnabled()) cards.push_back(card->SiblingIndex());
    }
    return cards;
  }

  /// Whether coming in again starts the strip from its far end.
  bool Demonstrates() {
    Qor::SceneLoader::SwitchToScene(Scenes::Map);
    robot.UntilUncovered("Map");
    Enter();
    // Without the demonstration the strip opens on card 1; a higher number right after entering
    // means that it is starting from the far end.
    return Card()->SiblingIndex() > 1;
  }

  TestApp app;
  play::Robot robot{[this] { app.Frames(); }};
};

class PhoneGarage : public Garage {
 protected:
  PhoneGarage() : Garage("phone") {}
};

TEST_F(Garage, ShowsAllCardsOnceADayWithItsArrowsOff) {
  EXPECT_EQ(Card()->Name(), "Unicorn");
  EXPECT_EQ(Card()->GetInChildren<Rig>()->Attachment("Heroe"), "");
  // The arrow is tapped during the demonstration and must change nothing: the strip still ends on
  // card 1, where it would have ended anyway.
  robot.Tap("Left");
  robot.Wait(1.5f);
  EXPECT_THAT(CardsOfferingPlay(), ElementsAre());
  robot.Wait(2);
  EXPECT_THAT(CardsOfferingPlay(), ElementsAre(1));

  EXPECT_FALSE(Demonstrates());
  robot.Wait(1);
  EXPECT_THAT(CardsOfferingPlay(), ElementsAre(1));
  // Twelve hours are less than a day, so it is the change of date that counts, not the time
  // elapsed.
  clock::SkipCalendar(12h);  // just past midnight
  EXPECT_TRUE(Demonstrates());
}

TEST_F(Garage, EveryDragMovesOneCardStartingFromWhereTheDemonstrationEnded) {
  play::TurnGarageTo(robot, 1);
  // The rows build on each other: each drag starts from the card that the row before has reached.
  // A drag of 600 pixels moves one card just like one of 40, and at either end a further drag
  // stays where it is.
  for (const auto& [pixels, card] : {std::pair{-40.f, 2},
                                     {-600, 3},
                                     {-40, 4},
                                     {-40, 5},
                                     {-300, 5},
                                     {40, 4},
                                     {600, 3},
                                     {40, 2},
                                     {40, 1},
                                     {40, 0},
                                     {300, 0}}) {
    DragBy(pixels);
    EXPECT_THAT(CardsOfferingPlay(), ElementsAre(card)) << pixels;
    EXPECT_NEAR(Card()->Position().x, 0, 0.01f);
    EXPECT_EQ(bool{play::FindActive("Left")}, card != 0);
    EXPECT_EQ(bool{play::FindActive("Right")}, card != 5);
  }
}

TEST_F(Garage, ADragThatBeginsOnPlayMovesTheStripAndAHiddenPlayTakesNoTap) {
  play::TurnGarageTo(robot, 3);
  // The spot is kept because the strip moves on, and the later tap has to hit where a resting Play
  // button would be.
  const Vec2 play_button = play::Spot(Card()->Find("Play")).Middle();
  DragBy(-100, play_button);
  EXPECT_THAT(CardsOfferingPlay(), ElementsAre(4));

  robot.Tap("Right");
  robot.Wait(0.5f);
  robot.Tap(play_button);
  robot.Wait(1);
  // Starting a level clears this value, so finding it unchanged means that the hidden button took
  // no tap.
  EXPECT_EQ(SelectedSkyvarroLevelParams::curentLevelScene(), Scenes::GameFlood);
}

TEST_F(Garage, AnAircraftFinishesItsSentenceBeforeSayingItAgain) {
  play::TurnGarageTo(robot, 2);
  const StartedClips heard;
  robot.Tap("Bee/Aircraft");
  robot.Tap("Bee/Aircraft");
  EXPECT_EQ(heard.Count("garage-bee"), 1);
}

TEST_F(Garage, OnADesktopEachCardStartsTheLevelWithItsAircraft) {
  EXPECT_THAT(CardsMarkedWithAVideo(), ElementsAre());
  for (int card = 0; card < 6; ++card) {
    // Set again in each round, because the start before has cleared it.
    SelectedSkyvarroLevelParams::curentLevelScene() = Scenes::GameFlood;
    play::TurnGarageTo(robot, card);
    const Vec2 play_button = play::Spot(Card()->Find("Play")).Middle();
    robot.Tap(play_button);
    robot.Tap(play_button);  // an eager second tap must not ask for a level again
    robot.UntilUncovered("GameFlood", 3);
    // The cards stand in the order of the Transports values, so a card's index is its aircraft.
    EXPECT_EQ(TransportManager::selectedTransport(), static_cast<Transports>(card));
    EXPECT_EQ(SelectedSkyvarroLevelParams::curentLevelScene(), Scenes::None);
    Enter();
  }
}

TEST_F(PhoneGarage, AVideoClosedEarlyLeavesTheCardToBePressedAgain) {
  play::TurnGarageTo(robot, 2);
  EXPECT_THAT(CardsMarkedWithAVideo(), ElementsAre(1, 2));
  robot.Tap(Card()->Find("Play"));
  robot.Find("Ad Screen");
  robot.Tap("Ad Close");
  // Ten seconds give a wrongly granted start the time to show itself.
  robot.Wait(10);
  EXPECT_EQ(Qor::SceneLoader::GetCurrentScene(), Scenes::AirGarageScene);

  robot.Tap(Card()->Find("Play"));
  // Closing with the same button starts the level this time, because the prize has already
  // appeared.
  robot.Find("Prize");
  robot.Tap("Ad Close");
  robot.UntilUncovered("GameFlood");
  EXPECT_EQ(TransportManager::selectedTransport(), Transports::HelicopterType2);
}

}  // namespace garage_test
