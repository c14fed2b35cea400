/*
 * Plays the surgery from the scan to the won panel: zoom in on a hole, pull the patch with the
 * same number out of the panel, and bring it to the hole. A patch that sticks becomes a child of
 * the hole, and the tests read success from that. OpenZoomedIn comes first in most tests because
 * it yields the hole whose number decides which patch is right. Some tests call the playground
 * directly, for moments that touches would hardly hit.
 */
#include "tests/play/roads/laboratory/surgery.h"

#include <set>

#include "engine/audio/started_clips.h"
#include "game/laboratory/buffer.h"
#include "game/shell/won_panel.h"
#include "tests/game/laboratory/laboratory_fixture.h"
#include "tests/play/roads/laboratory/story.h"

namespace {

using namespace engine;
using namespace Deepmora;
using play::FindActive;
using play::PatchOnThePanel;

class Surgery : public LaboratoryTest {
 protected:
  Ref<HoleOfOrgane> OpenZoomedIn() {
    app.Start("OperatingRoom");
    return play::ZoomInOnTheHole(robot);
  }

  static bool FingerShows() { return bool{FindActive("Hint finger")}; }
  static bool IsPatched(const HoleOfOrgane& hole) { return hole.GetObject().ChildCount() > 0; }
};

TEST_F(Surgery, SickBayAndScanShowThePatientWhoCameAboardAndTheFingerComesOnlyOnce) {
  app.Start("CutsceneBioStart");
  play::WatchCutscene(robot, "CutsceneBioStart");
  robot.UntilUncovered("OperatingScanner");
  const auto skin = Qor::BufferManager::GetVar<std::string>(Buffer::Vars::BioCharacterSkin);
  EXPECT_EQ(FindActive("Patient/Figure")->Get<Rig>()->Skin(), skin);
  EXPECT_TRUE(FingerShows());
  // Kept now because this rig goes away with its scene. The head in the next scene must offer the
  // same skins, not just wear the same one.
  const auto skins = FindActive("Patient/Figure")->Get<Rig>()->SkinNames();
  robot.Tap("Patient");
  robot.UntilUncovered("OperatingRoom");
  EXPECT_EQ(FindActive("Body/Head")->Get<Rig>()->Skin(), skin);
  EXPECT_EQ(FindActive("Body/Head")->Get<Rig>()->SkinNames(), skins);

  // The finger stays away even after a restart, so the fact that it was shown must have been
  // saved.
  app.Restart();
  app.Start("OperatingScanner");
  app.Wait(1);
  EXPECT_FALSE(FingerShows());
  robot.Tap("Scan");
  robot.UntilScene("OperatingRoom");
}

TEST_F(Surgery, OnlyALeftSwipeChoosesAndAWrongPatchOnlySoundsOnce) {
  const Ref<HoleOfOrgane> hole = OpenZoomedIn();
  // Counting starts after the zoom, so the list below holds only sounds of the swipes and drags.
  const StartedClips sounds;
  for (const Swipe way : {Swipe::Up, Swipe::Down, Swipe::Right}) {
    // Right gives (40, 0), Up (0, 40) and Down (0, -40). None of them may pull a patch out, since
    // that takes a swipe to the left.
    const Vec2 step = way == Swipe::Right ? Vec2{40, 0} : Vec2{0, way == Swipe::Up ? 40 : -40};
    robot.Press(PatchOnThePanel(hole->Number()));
    robot.MoveTo(PatchOnThePanel(hole->Number()).Middle() + step, 0.1f);
    EXPECT_FALSE(FindActive("Held patch"));
    robot.Release();
  }

  // The remainder keeps the number within 0 to 3 and never equal to the hole's own: 3 gives 0.
  const play::Spot wrong = PatchOnThePanel((hole->Number() + 1) % 4);
  robot.Drag(wrong, hole, 0.2f);
  robot.Drag(wrong, hole, 0.2f);
  EXPECT_THAT(sounds.Names(), testing::ElementsAre("wrong"));
  EXPECT_FALSE(IsPatched(*hole));
  EXPECT_TRUE(wrong.IsOnScreen());
}

TEST_F(Surgery, ADroppedPatchGoesBackAndOneNearTheHoleSticksWhileStillHeld) {
  const Ref<HoleOfOrgane> hole = OpenZoomedIn();
  const play::Spot button = PatchOnThePanel(hole->Number());
  // The two gaps enclose the reach of the hole: at 1.1 the patch does not stick, at 0.95 it does.
  const auto beside_hole = [&](float gap) { return play::InWorld{hole->GetObject().XY() + Vec2{gap, 0}}; };
  robot.Press(button);
  robot.MoveTo(beside_hole(1.1f), 1);
  EXPECT_TRUE(FindActive("Held patch"));
  EXPECT_FALSE(button.IsOnScreen());
  robot.Release();
  EXPECT_FALSE(FindActive("Held patch"));
  EXPECT_FALSE(IsPatched(*hole));

  // The dropped patch is still on its way back into the panel, and a press before it rests could
  // miss it.
  robot.UntilStill(button);
  robot.Press(button);
  robot.MoveTo(beside_hole(0.95f), 1);
  robot.Frames(2);
  ASSERT_TRUE(IsPatched(*hole));
  EXPECT_EQ(hole->GetObject().Child(0)->Get<Rig>()->Skin(), std::to_string(hole->Number()));
  // Letting go after the patch has stuck must not send it back to the panel.
  robot.Release();
  app.Wait(1);
  EXPECT_FALSE(button.IsOnScreen());
}

TEST_F(Surgery, ASecondSwipeAtThePanelOnItsWayOutDoesNotBringItBack) {
  const Ref<HoleOfOrgane> hole = OpenZoomedIn();
  robot.Drag(PatchOnThePanel(hole->Number()), hole);
  Gesture late;
  // The panel is already leaving after the right patch, so the choice is made by a direct call
  // instead of a swipe at a moving button.
  OperatingRoomPlayground::Instance->SelectionPatch(hole->Number(), {}, late);
  EXPECT_FALSE(FindActive("Held patch"));
}

TEST_F(Surgery, ATappedPatchFliesToTheHoleOnlyIfItFits) {
  const Ref<HoleOfOrgane> hole = OpenZoomedIn();
  robot.Press(PatchOnThePanel(hole->Number()));
  robot.MoveTo(play::InWorld{Vec2{4, -3}}, 0.5f);
  const Ref<Patch> patch = robot.Find("Held patch")->Get<Patch>();
  robot.Release();
  // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so the first number is always wrong yet
  // in range. It must come first, because the right one leaves the hole patched.
  for (const int number : {hole->Number() ^ 1, hole->Number()}) {
    patch->Init(number, {6, -3});
    OperatingRoomPlayground::Instance->EaseTapToPatch(patch);
    app.Wait(0.6f);
    EXPECT_EQ(IsPatched(*hole), number == hole->Number());
  }
}

TEST_F(Surgery, ThreeDifferentOrgansWinAndOnlyTheFirstHasHints) {
  app.Start("OperatingRoom");
  std::set<const Object*> organs;
  for (int turn = 0; turn < 3; ++turn) {
    const Ref<HoleOfOrgane> hole = play::ZoomInOnTheHole(robot);
    // The parent of a hole is its organ, so three entries in the set mean that no organ came
    // twice.
    organs.insert(&*hole->GetObject().Parent());
    EXPECT_EQ(FingerShows(), turn == 0);
    EXPECT_FLOAT_EQ(FindActive("Beam")->Position().y, -3.6f) << "the beam rests where its next sweep must begin";
    EXPECT_FALSE(WonPanel::instance->isOpened());
    robot.Drag(PatchOnThePanel(hole->Number()), hole);
  }
  EXPECT_EQ(organs.size(), 3u);
  play::PassWonPanel(robot);
  robot.UntilScene("CutsceneBioEnd");
}

TEST_F(Surgery, TheLungsTakeDifferentHolesAndEveryHoleHasAPatchOfItsShape) {
  app.Start("OperatingRoom");
  app.Frames();
  int last = -1;
  for (int turn = 0; turn < 12; ++turn) {
    const auto lung = FindActive(turn % 2 ? "Left lung" : "Right lung")->Get<InternalOrgan>();
    const int taken = lung->Activate()->GetObject().SiblingIndex();
    // The exchange stores this hole's index and returns the one before, which belonged to the
    // other lung as the turns alternate. The starting value of -1 matches no index, so the first
    // turn passes.
    EXPECT_NE(taken, std::exchange(last, taken));
  }
  for (const auto& hole : FindActive("Body")->GetAllInChildren<HoleOfOrgane>(Among::All)) {
    EXPECT_NO_THROW(PatchOnThePanel(hole->Number()));
    EXPECT_EQ(hole->Get<Sprite>()->picture,
              Picture::Load(fmt::format("laboratory/surgery/patches#hole-{}", hole->Number())));
  }
}

}  // namespace
