/*
 * Checks the finger, arrow and trail that the tutorial controller shows, and that a scene marked
 * as finished stays quiet. The fixture starts the app in a bare room named Microscope, and the
 * tests call the controller's shared instance directly. Since hints run on tweens, the tests
 * sample positions at chosen times and end by counting what still runs.
 */
#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "tests/game/laboratory/laboratory_fixture.h"

namespace {

using namespace engine;
using Side = EnumeratorsType::PositionOnTheDcreen;

// Matches anything with a position within 0.1 units of the point, which leaves room for the frame
// in which a tween is sampled.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg->XY(), Vec2(x, y)) < 0.1f; }

class LaboratoryHints : public LaboratoryTest {
 protected:
  LaboratoryHints() {
    StandIn("Microscope");
    StandIn("OpenMicroscope");
    app.Start("Microscope");
    app.Frames();
  }

  static Deepmora::TutorialController& Hints() { return *Deepmora::TutorialController::Instance; }

  static Ref<Object> Mark(Vec2 point) {
    const Ref<Object> mark = Object::Create("Mark");
    mark->SetXY(point);
    return mark;
  }

  void GoTo(Qor::Scenes scene) {
    Qor::SceneLoader::SwitchToScene(scene);
    robot.UntilUncovered(NameOf(scene));
  }
};

TEST_F(LaboratoryHints, AFinishedSceneStaysFinishedAfterARestartAndOthersDoNot) {
  EXPECT_TRUE(Hints().HelperIsActive());
  Hints().CurrentSceneTutorialEnd();
  EXPECT_EQ(Prefs::GetInt("Scene22"), 22);

  // The restart shows that the mark is read back from the preferences and not kept in memory.
  app.Restart();
  app.Start();
  play::ReachMap(robot);
  GoTo(Qor::Scenes::Microscope);
  EXPECT_FALSE(Hints().HelperIsActive());
  GoTo(Qor::Scenes::OpenMicroscope);
  EXPECT_TRUE(Hints().HelperIsActive());
}

TEST_F(LaboratoryHints, AFinishedSceneShowsOnlyTheFingerThatIsInsistedOn) {
  Hints().CurrentSceneTutorialEnd();
  const Ref<Object> mark = Mark({1, 1});
  // Counted after the mark is made, so a hint that slips through would raise the number.
  const std::size_t objects = ActiveObjects().size();

  Hints().HighlightTheObject({0, 0}, 1, Side::Left);
  Hints().Swipe({0, 0}, {1, 1}, true);
  Hints().Swipe(Vec2{0, 0}, mark);
  Hints().Swipe(mark, mark);
  EXPECT_FALSE(Hints().TapToPoint({0, 0}, {}, true));
  EXPECT_EQ(ActiveObjects().size(), objects);

  // With false as the last argument the finger appears even in a finished scene, and it becomes a
  // child of the given object.
  const Ref<Object> finger = Hints().TapToPoint({2, 3}, mark, false);
  EXPECT_THAT(finger, IsAt(2, 3));
  EXPECT_EQ(finger->Parent(), mark);
}

TEST_F(LaboratoryHints, TheArrowGlidesUpToItsDistanceFromItsSideAgainAndAgain) {
  for (const auto& [side, way] : {std::pair{Side::Left, Vec2{-1, 0}}, {Side::Bottom, Vec2{0, -1}}}) {
    // For the left side of (1, 2) the arrow starts at (-1, 2) and glides to (-0.5, 2), which is
    // 1.5 away. The samples at 0.95 and 1.05 seconds fall on either side of its jump back.
    const Vec2 point{1, 2}, far = point + 2.f * way, near = point + 1.5f * way;
    Hints().HighlightTheObject(point, 1.5f, side);
    const Ref<Object> tip = FindObject("Tip");
    EXPECT_THAT(tip, IsAt(far.x, far.y));
    app.Wait(0.95f);
    EXPECT_THAT(tip, IsAt(near.x, near.y));
    app.Wait(0.1f);
    EXPECT_THAT(tip, IsAt(far.x, far.y));
    Hints().DestroyAllHelps();
    app.Frames();
  }
}

TEST_F(LaboratoryHints, AFingerFollowsAMovingGoalAndGoesBackOnlyToAnObject) {
  const Ref<Object> start = Mark({-3, 0}), goal = Mark({3, 0});
  Hints().Swipe(Vec2{-3, 0}, goal);
  const Ref<Object> follower = FindObject("Hint finger");
  // Both fingers are created under one name, so the first is renamed before the second is looked
  // up.
  follower->SetName("Follower");
  Hints().Swipe(start, goal);
  const Ref<Object> shuttle = FindObject("Hint finger");

  // The goal and the start move while the fingers are under way, so a hint that stored its end
  // points when it began would miss them.
  start->SetY(-1);
  app.Wait(3.17f);
  EXPECT_THAT(follower, IsAt(3, 0));
  EXPECT_THAT(shuttle, IsAt(-3, -1));
  goal->SetY(2);
  app.Wait(1.45f);
  EXPECT_THAT(follower, IsAt(3, 2));
  EXPECT_THAT(shuttle, IsAt(3, 2));

  // Nothing is compared after this: the hints must simply keep running for four seconds without
  // their objects.
  goal->Destroy();
  start->Destroy();
  app.Wait(4);
}

TEST_F(LaboratoryHints, NothingRunsOnOnceHintsAreDestroyedOrTheirSceneIsLeft) {
  const auto show_all = [] {
    Hints().Swipe({0, 0}, {1, 1}, true);
    Hints().Swipe(Mark({0, 0}), Mark({1, 1}));
    Hints().TapToPoint({0, 0});
  };
  // The first set is ended by the change of scene and the second by DestroyAllHelps, so the final
  // checks cover both ways out.
  show_all();
  GoTo(Qor::Scenes::OpenMicroscope);
  show_all();
  Hints().DestroyAllHelps();
  app.Wait(0.1f);

  EXPECT_FALSE(FindObject("Hint finger"));
  EXPECT_FALSE(FindObject("Hint trail"));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
