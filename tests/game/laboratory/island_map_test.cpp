/*
 * Walks through the island map: places that pop up game buttons, zones that open one after
 * another, and the popup that offers the next game. Progress lives in the preferences, so the
 * tests write it before Open and read it back after. The scenes behind the games are replaced with
 * bare rooms, and reaching one shows which game a tap has started.
 */
#include "engine/audio/started_clips.h"
#include "engine/core/prefs.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/island_map/map_controller.h"
#include "game/laboratory/island_map/map_game_button.h"
#include "game/laboratory/island_map/map_popup_window.h"
#include "tests/game/laboratory/laboratory_fixture.h"

namespace {

using namespace engine;
using namespace Deepmora;

class IslandMap : public LaboratoryTest {
 protected:
  IslandMap() {
    for (const char* scene : {"Microscope", "OperatingRoom"}) StandIn(scene);
  }

  void Open() {
    app.Start("IslandMap");
    app.Frames();
  }

  // Loads the map again within the same run, so what is kept in memory stays, unlike after a
  // restart of the app.
  void VisitAgain() {
    const auto load = scenes::Load("IslandMap");
    robot.Until("the map", [&] { return load->IsDone(); });
    app.Frames();
  }

  /// From left to right.
  static std::vector<Ref<MapGameButton>> Buttons() {
    // Tests pick buttons by index, so they are sorted by x to make index 0 the leftmost one.
    auto buttons = FindAll<MapGameButton>();
    std::ranges::sort(buttons, {}, [](const auto& button) { return button->GetObject().Position().x; });
    return buttons;
  }

  // The games come from the place called Flea, whatever the level id. The id and the state decide
  // what the popup offers.
  static Ref<MapPopupWindow> Present(int level_id, int level_state) {
    const auto popup = FindFirst<MapPopupWindow>();
    const auto& games = FindObject("Flea")->Get<MapObject>()->AllowedGames();
    popup->Init("pause", games, games[0].icon(), {200, 200}, level_id, level_state, "pb-26");
    popup->Show();
    return popup;
  }
};

TEST_F(IslandMap, APlacePopsItsButtonsAndOnlyTheFirstOpensAScene) {
  Open();
  robot.Tap("Flea");
  robot.Tap("Fang");
  EXPECT_EQ(MapController::SelectedMapObject()->Name(), "Flea") << "it is busy for a second";
  app.Wait(1);
  robot.Tap("Fang");
  app.Wait(1);
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(buttons[0]->GetObject().Parent()->Name(), "Fang");
  EXPECT_TRUE(app.Until([&] { return buttons[0]->GetObject().LocalScale().x > 1.19f; }, 1));
  EXPECT_EQ(buttons[1]->GetObject().LocalScale().x, 1);

  // On a fresh map the later games are still closed, and tapping them must leave the map enabled.
  robot.Tap(buttons[1]);
  robot.Tap(buttons[2]);
  EXPECT_TRUE(MapController::IsEnabled());

  const StartedClips clips;
  robot.Tap(buttons[0]);
  // The second tap comes while the scene is already being opened. One clip out of the two possible
  // shows that it was ignored.
  robot.Tap(buttons[0]);
  robot.UntilScene("Microscope");
  EXPECT_EQ(clips.Count("pb-25") + clips.Count("pb-26"), 1);
}

TEST_F(IslandMap, FinishingAZonesGamesInOrderMovesOnByOneZoneAVisit) {
  Prefs::SetInt("OBJECT_ZONE_1", 3);
  Open();
  EXPECT_TRUE(Prefs::Has("OBJECT_ZONE_0"));
  EXPECT_FALSE(Prefs::Has("OBJECT_ZONE_2"));
  EXPECT_LT(FindObject("Research ship")->Position().x, -10);

  // Only the next game in order counts: 0 raises the state to 1, the repeated 0, the 2 and the -1
  // change nothing, and 1 raises it to 2.
  for (const int game : {0, 0, 2, -1, 1}) MapController::NextState(0, game);
  EXPECT_EQ(Prefs::GetInt("OBJECT_ZONE_0"), 2);
  EXPECT_EQ(Qor::BufferManager::GetVar<int>(Buffer::Vars::RateMeValue), 4);

  MapController::NextState(0, 2);
  VisitAgain();
  // Zone 1 was stored with a count of 3, as if it were finished, yet the visit stops there and its
  // count reads 0.
  EXPECT_EQ(Prefs::GetInt("MAP_LAST_ZONE_ID"), 1);
  EXPECT_EQ(Prefs::GetInt("OBJECT_ZONE_1"), 0);
  EXPECT_EQ(FindObject("Research ship")->Position().x, -1) << "it sails in once a run";
  EXPECT_FALSE(FindObject("Wreck"));
}

TEST_F(IslandMap, BeyondTheLastZoneEverythingIsShownAndOpen) {
  Prefs::SetInt("MAP_LAST_ZONE_ID", 7);
  Open();
  EXPECT_EQ(Prefs::GetInt("MAP_LAST_ZONE_ID"), 6);
  EXPECT_EQ(Prefs::GetInt("OBJECT_ZONE_7"), 6);
  EXPECT_GE(FindObject("Wreck")->Position().y, 0);

  robot.Tap("Fang");
  app.Wait(1);
  // The second button opens its scene here, while on a fresh map it does nothing.
  robot.Tap(Buttons()[1]);
  robot.UntilScene("OperatingRoom");
}

TEST_F(IslandMap, AZoneBeforeTheFirstAndACountBelowNoneAreTakenForAFreshStart) {
  Prefs::SetInt("MAP_LAST_ZONE_ID", -3);
  Prefs::SetInt("OBJECT_ZONE_0", -5);
  Open();
  robot.Tap("Fang");
  app.Wait(1);
  // Here at() throws if no button has popped up, where plain indexing would be undefined.
  robot.Tap(Buttons().at(0));
  robot.Tap(Buttons().at(0));
  robot.UntilScene("Microscope");
}

TEST_F(IslandMap, ThePopupOffersTheNextGameAndCannotBeClosedOnTheWayThere) {
  Open();
  const StartedClips clips;
  const auto popup = Present(0, 2);
  app.Wait(1);
  EXPECT_THAT(clips.Names(), testing::IsSupersetOf({"pb-26", "story-patient"}));
  EXPECT_EQ(FindObject("Title")->Get<ui::Text>()->text, "Pause");
  EXPECT_FALSE(FindObject("Slot 2")->Child(0)->IsActive());
  EXPECT_TRUE(FindObject("Slot 3")->Child(0)->IsActive());
  EXPECT_FALSE(FindObject("Slot 4"));

  // Close is tapped after Start has been accepted, and the popup must still be open when the scene
  // changes.
  robot.Tap("Start");
  robot.Tap("Close");
  app.Wait(0.3f);
  EXPECT_TRUE(popup->isOpened());
  robot.UntilScene("OperatingRoom");
}

TEST_F(IslandMap, AFinishedPlaceKeepsItsDrawnGameAndClosingEndsTheAnnouncement) {
  Open();
  StartedClips clips;
  std::set<std::string> announced;
  for (int visit = 0; visit < 8; ++visit) {
    Present(3, 4);
    app.Wait(1);
    announced.insert(clips.Names().back());
  }
  // A set with one element after eight showings means that the same story was announced each time.
  // A fresh draw per showing would hardly repeat so often.
  EXPECT_THAT(announced, testing::ElementsAre(testing::StartsWith("story-")));

  Present(3, 4)->Close();
  clips.Clear();
  // An announcement is heard within a second of showing, so two seconds are enough to catch one
  // that closing failed to stop.
  app.Wait(2);
  EXPECT_EQ(clips.Count(*announced.begin()), 0);
}

}  // namespace
