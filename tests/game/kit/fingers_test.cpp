/*
 * Checks the pointing finger of the tutorials: the manager that lends fingers out, and the hints
 * that play one gesture after another with them. A hint borrows a finger when it plays and gives
 * it up when it stops, so most tests watch the finger that shows, its clip and its place.
 * Callbacks write words into a shared diary, whose text then proves their number and order.
 */
#include "game/kit/finger_manager.h"
#include "game/kit/finger_tutorial.h"
#include "game/kit/tutorial_item.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;
using namespace Qor_Tutorials;

namespace {

using Qor_Tutorials::Swipe;  // not the engine's direction

class Fingers : public KitFixture {
 protected:
  Fingers() { Open("- {name: Boat, at: [2, 2]}"); }

  /// The one that shows, if any.
  static Ref<Finger> Shown() { return FindFirst<Finger>(); }
  // This and Fingertip need a finger that shows; they do not check for one.
  static std::string_view Playing() { return Shown()->skeleton->CurrentClip(); }
  static Vec2 Fingertip() { return Shown()->GetObject().XY(); }

  // From here to there is 4 to the right and 2 up, with (1, 1) half way. A swipe between them
  // therefore counts as a sideways one.
  const Vec2 here{-1, 0}, there{3, 2};
};

TEST_F(Fingers, TheRigHasEveryClipThatCodeNames) {
  const Ref<Rig> rig = FingerManager::GetAvaliableFinger()->skeleton;
  std::set<std::string> named;
  for (const auto clip : ValuesOf<FingerAnimations>()) named.insert(NameOf(clip));
  for (const auto clip : ValuesOf<Tutorial::FingerAnimations>()) named.insert(NameOf(clip));
  // None stands for no clip. The rest must match exactly, so a clip in the rig that no code names
  // fails as well.
  named.erase("None");
  EXPECT_THAT(rig->ClipNames(), testing::UnorderedElementsAreArray(named));
  EXPECT_EQ(rig->ClipLength("Clean"), rig->ClipLength("Wipe"));
}

TEST_F(Fingers, FreeOnesAreHandedOutAgainAndDeadOnesAreNot) {
  // Asking twice without a release has to give two fingers, neither of which shows yet.
  const Ref<Finger> first = FingerManager::GetAvaliableFinger(), second = FingerManager::GetAvaliableFinger();
  EXPECT_NE(first, second);
  EXPECT_FALSE(Shown());
  second->Release();
  EXPECT_EQ(FingerManager::GetAvaliableFinger(), second);

  first->Release();
  second->Release();
  LeaveScene();
  EXPECT_FALSE(first);
  // The finger released last belonged to the scene that is gone, so a new one has to be made.
  EXPECT_TRUE(FingerManager::GetAvaliableFinger());
}

TEST_F(Fingers, AMissingTemplateIsLoggedAndMeasuresNothing) {
  struct Case {
    const char* file;
    const char* load_error;
  };
  // The first file loads but holds no finger, the second fails to load and logs that too. Both
  // must end in the manager's own message and in lengths of 0.
  for (const auto& [file, load_error] :
       {Case{"name: Not a finger", nullptr}, Case{"name: Unreadable\nwith: {NoSuchPart: }", "NoSuchPart"}}) {
    SCOPED_TRACE(file);
    app.Write("resources/FingerTutorial/Prefabs/FingerPrefab.template.yaml", file);
    app.Restart();
    Open();
    if (load_error) {
      EXPECT_GT(app.Claim(load_error), 0);
    }
    EXPECT_GT(app.Claim("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\""), 0);
    EXPECT_EQ(FingerUtils::Lengths().TAP_ANIM_LENGTH, 0);
  }
}

TEST_F(Fingers, OneStepRepeatsItselfAndThenStops) {
  FingerTutorial hint(Clean(there).SetLoops(3).OnStepComplete(Note("rub ")));
  hint.OnComplete(Note("done")).Play();
  const Ref<Finger> finger = Shown();
  EXPECT_THAT(Fingertip(), IsAt(3, 2));
  // The step is a Clean, timed by the length of Wipe; that the two clips are equally long is
  // checked above.
  app.Wait(3 * FingerUtils::Lengths().WIPE_ANIM_LENGTH + 0.1f);
  // The hint's own completion is not reported here: the diary holds the three passes of the step
  // and no "done".
  EXPECT_EQ(diary, "rub rub rub ");
  EXPECT_FALSE(hint.IsPlaying());

  // The finger has been given back and is lent out again. Stopping the old hint must not hide it
  // from its new user.
  ASSERT_EQ(FingerManager::GetAvaliableFinger(), finger);
  finger->Show();
  hint.Stop();
  EXPECT_TRUE(Shown()) << "the finger is another's by now";
}

TEST_F(Fingers, StepsTakeTurnsForAllPassesAndCompleteOnce) {
  FingerTutorial hint(Tap(here).OnStart(Note("tap ")), Swipe(here, there).OnStart(Note("swipe ")));
  hint.SetLoops(2).OnComplete(Note("done")).Play();
  app.Wait(10);
  // The loops belong to the whole hint, so both steps run in order twice, and only then comes the
  // single completion.
  EXPECT_EQ(diary, "tap swipe tap swipe done");
  EXPECT_FALSE(Shown());
}

TEST_F(Fingers, EachGesturePlaysItsClip) {
  FingerTutorial hint(Tap(here, true), DoubleTap(here), Point(here, Directions::Left), Shake(here), Wipe(here),
                      Twist(here, RotationType::CounterClockWise), Zoom(here, ZoomType::Out), TapNHold(here, -1),
                      Drag({here, there}, 1), Swipe(here, Directions::Down), Swipe(there, here),
                      Swipe(here, Vec2{0, 5}));
  hint.Play();
  // One clip per step, in the order above. The last two swipes go by the larger part of their way:
  // (-4, -2) is left, and from (-1, 0) to (0, 5) is up.
  for (const char* clip :
       {"Tap_Scaling", "Double_Tap", "Point_Left", "Shake", "Wipe", "Twist_CounterClockWise", "Zoom_Out", "Tap_Down",
        "Tap_Down_Idle", "Swipe_Down", "Swipe_Left_Stationary", "Swipe_Up_Stationary"}) {
    app.Frames(5);
    EXPECT_EQ(Playing(), clip);
    hint.NextStep();
  }
  EXPECT_FALSE(hint.IsPlaying());
}

TEST_F(Fingers, HiddenItStillUpdatesAndShownItStartsTheStepAgain) {
  FingerTutorial hint(Drag({here, there}, 1), Tap(here).SetParent(At("Boat")));
  hint.OnUpdate(Note("u")).Play();
  app.Wait(0.5f);
  EXPECT_THAT(Fingertip(), IsAt(1, 1));
  hint.Hide();
  // Hiding twice must not need two calls of Show.
  hint.Hide();
  diary.clear();
  app.Frames(3);
  EXPECT_EQ(diary, "uuu");
  EXPECT_FALSE(Shown());

  hint.Show();
  // The drag had come half way before it was hidden; it begins again from its start instead of
  // going on.
  EXPECT_THAT(Fingertip(), IsAt(-1, 0));
  app.Wait(1.2f);
  EXPECT_THAT(Fingertip(), IsAt(2, 2)) << "the tap follows the boat";
}

TEST_F(Fingers, APauseHoldsUpASwipeButNotATap) {
  FingerTutorial hint(Tap(here), Swipe(here, there));
  hint.Play();
  hint.Pause();
  app.Wait(FingerUtils::Lengths().TAP_ANIM_LENGTH + 0.1f);
  // The tap ran to its end in spite of the pause, and the swipe after it has begun but stands
  // still at speed 0.
  EXPECT_EQ(Playing(), "Swipe_Right_Stationary");
  EXPECT_EQ(Shown()->skeleton->speed, 0);
  hint.Pause();
  app.Wait(5);
  EXPECT_TRUE(Shown());
}

TEST_F(Fingers, DragNDropPressesSlidesAndLetsGoAndAStopStartsNothing) {
  FingerTutorial hint(Tap(here), DragNDrop({here, there}, 1).SetLoops(2));
  hint.SetLoops(5).Play();
  // Skips the tap, so the first press seen below belongs to the drag.
  hint.NextStep();
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(app.Until([] { return Playing() == "Tap_Down"; }));
    EXPECT_THAT(Fingertip(), IsAt(-1, 0));
    ASSERT_TRUE(app.Until([] { return Playing() == "Tap_Up"; }));
    EXPECT_THAT(Fingertip(), IsAt(3, 2));
  }
  // Stopped during the release, with passes of the hint still to come; none of them may bring the
  // finger back.
  hint.Stop();
  EXPECT_FALSE(app.Until([] { return bool{Shown()}; }, 5));
}

TEST_F(Fingers, AHintThatOutlivesItsSceneIsHarmless) {
  FingerTutorial hint(Clean(here).SetLoops(3));
  hint.Play();
  app.Wait(0.5f);
  LeaveScene();
  app.Wait(4);
  EXPECT_FALSE(hint.IsPlaying());
  // Each call is tried in turn on a hint whose finger went with the scene, with a frame after it
  // for anything it may have set off.
  for (const auto call : {&FingerTutorial::Play, &FingerTutorial::Pause, &FingerTutorial::Hide, &FingerTutorial::Show,
                          &FingerTutorial::NextStep, &FingerTutorial::Stop}) {
    (hint.*call)();
    app.Frames();
  }
  EXPECT_FALSE(Shown());
}

TEST_F(Fingers, ADiscardedHintTakesItsFingerAway) {
  // The hint is a temporary that dies at the end of this line. Looping without end, it would not
  // have stopped by itself.
  FingerTutorial(Tap(here).SetLoops(-1)).Play();
  EXPECT_FALSE(Shown());
}

TEST_F(Fingers, TheDemoGoesThroughAllItsGesturesAndCanBeLeft) {
  app.Restart();
  app.Start("FingerDemo");
  std::set<std::string> seen;
  for (int step = 0; step < 22; ++step) {
    app.Frames(3);
    // The name is copied into the set, which keeps each clip once; 22 steps show 18 different
    // ones.
    seen.emplace(Playing());
    Player().PressKey(Key::SecondaryButton);
  }
  EXPECT_EQ(seen.size(), 18);
  Player().Hold(play::InWorld{{0, -4}}, 1);
  LeaveScene();
}

}  // namespace
