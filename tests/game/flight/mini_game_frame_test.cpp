/*
 * Checks how a host scene and a mini game loaded beside it take turns on screen. The host's Init
 * starts the loading, OpenScene swaps the host's objects for the guest's, and closing from either
 * side swaps them back. A last test covers the parameters handed between scenes.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/shell/scenes.h"
#include "tests/support/test_app.h"

namespace mini_game_frame_test {

using namespace engine;
using namespace QorStudio;
using Qor::Scenes;

// Starts a host whose Init has been called but whose guest scene has had no frames to load yet;
// tests that need it loaded run some first.
class MiniGameFrame : public testing::Test {
 protected:
  MiniGameFrame() {
    app.WriteScene("GameStation",
                   "objects: [{name: Prop}, {name: Guest, tag: MiniGame, with: {QorStudio.MiniGame: }}]");
    app.StartWith(R"(
      - {name: Main Camera, with: {Camera: }}
      - {name: Scenery}
      - {name: Host, with: {QorStudio.MiniGameManager: {m_DisableCamera: true, m_SceneObjects: [/Scenery, /Host]}}})");
    host = FindFirst<MiniGameManager>();
    host->Init(Scenes::GameStation);
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  Ref<MiniGameManager> host;
};

TEST_F(MiniGameFrame, ShowsOneSceneAtATimeAndSaysSoOnce) {
  std::string events;
  MiniGameManager::OnMainSceneClosed() += {host, [&] { events += "closed "; }};
  MiniGameManager::OnMainSceneOpened() += {host, [&] { events += "opened "; }};
  app.Frames(10);
  // A repeated Init must not load the guest a second time, so two scenes stay loaded, with the
  // guest's objects hidden.
  host->Init(Scenes::GameStation);
  app.Frames(10);
  EXPECT_THAT(scenes::Loaded(), testing::SizeIs(2));
  EXPECT_FALSE(FindObject("Prop"));
  // Closing what is not open raises no event, and the second OpenScene below raises none either.
  host->CloseScene();

  host->OpenScene();
  host->OpenScene();
  // Host is listed among the objects to hide, yet it has to stay active to bring the scene back.
  EXPECT_TRUE(FindObject("Prop") && FindObject("Host") && FindFirst<MiniGame>()->isOpened());
  EXPECT_FALSE(FindObject("Scenery") || Camera::Main());

  FindFirst<MiniGame>()->CloseMiniGame();
  EXPECT_TRUE(FindObject("Scenery") && Camera::Main());
  EXPECT_FALSE(FindObject("Prop") || host->isOpened());
  EXPECT_EQ(events, "closed opened ");
}

TEST_F(MiniGameFrame, RefusesToOpenWhatHasNotLoaded) {
  host->OpenScene();
  EXPECT_EQ(app.Claim("not ready"), 1);
  EXPECT_TRUE(FindObject("Scenery"));
}

TEST_F(MiniGameFrame, AMiniGameWithoutAHostIsNeverOpenAndCanBeClosed) {
  const Ref<MiniGame> puzzle = Object::Create("Puzzle")->Add<MiniGame>();
  puzzle->CloseMiniGame();
  EXPECT_FALSE(puzzle->isOpened());
}

TEST(Params, AMissingNameGivesNothingAndAWrongTypeThrows) {
  const Params params({{"scene", Scenes::GameFlood}, {"sky", {}}});
  EXPECT_EQ(params.GetStruct<Scenes>("scene"), Scenes::GameFlood);
  EXPECT_EQ(params.GetStruct<Scenes>("level"), Scenes::None);
  EXPECT_FALSE(params.Get<Ref<Object>>("sky"));
  EXPECT_THROW(params.GetStruct<Scenes>("sky"), std::bad_any_cast);
  EXPECT_THROW(params.Get<Ref<Object>>("scene"), std::bad_any_cast);
}

}  // namespace mini_game_frame_test
