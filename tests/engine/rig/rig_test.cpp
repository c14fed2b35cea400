/*
 * Puts a rig into a test scene, plays clips on its tracks and checks three results: where an
 * object following the arm bone ends up, which pictures are drawn in which order, and which events
 * were heard. Open builds the scene and attaches the listeners that fill the shared list, so it
 * comes first in each test that uses the rig member. The last tests write rig files that extend
 * the doll, to check what an extension may change and how mistakes are reported.
 */
#include <gmock/gmock.h>

#include "engine/rig/register.h"
#include "engine/rig/rig.h"
#include "engine/scene/templates.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.02f; }

class Rigs : public testing::Test {
 protected:
  // The Hand child follows the arm from a point given in the drawing, [350, 200], which is (1.5,
  // 2) at rest. Only the end listener adds the take's label, so a label shows up in "end" entries
  // alone. The doubled braces are fmt's escape for single ones.
  void Open(std::string_view file = "rig/doll") {
    app.StartWith(fmt::format(R"(
- name: Doll
  with: {{Rig: {{file: {}}}, RigRenderer: }}
  children: [{{name: Hand, with: {{BoneFollower: {{bone: arm, at: [350, 200]}}}}}}])",
                              file));
    rig = FindFirst<Rig>();
    rig->on_complete += {rig, [this](const Take& take) { heard.push_back("complete " + take.ClipName()); }};
    rig->on_end += {rig, [this](const Take& take) { heard.push_back("end " + take.ClipName() + take.label); }};
  }

  // Kept out of Open so that tests of complete and end do not have clip events among their
  // entries.
  void HearNamedEvents() {
    rig->on_event += {rig, [this](const Take&, const std::string& name) { heard.push_back(name); }};
  }

  Vec2 Hand() const { return rig->GetObject().Find("Hand")->XY(); }

  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    rig->ForEachPiece([&](const Picture& picture, const Matrix&, Color) { names.push_back(picture.Name()); });
    return names;
  }

  TestApp app{RegisterRig};
  Ref<Rig> rig;
  std::vector<std::string> heard;
};

TEST_F(Rigs, RestAsDrawnAndTurnAboutTheirJoints) {
  Open();
  EXPECT_THAT(Pictures(), ElementsAre("body", "arm", "mouth-shut"));
  EXPECT_THAT(rig->LocalBounds().max, IsAt(1.5f, 2.1f));
  EXPECT_THAT(Hand(), IsAt(1.5f, 2));

  rig->Play("Raise");
  rig->flip_x = true;
  app.Wait(2);
  // Raise turns the arm 90 degrees about its joint at (0.5, 2), taking the hand from (1.5, 2) to
  // (0.5, 3). The flip negates x, and the angle of 90 becomes -90, which reads as 270.
  EXPECT_THAT(Hand(), IsAt(-0.5f, 3));
  EXPECT_NEAR(rig->GetObject().Find("Hand")->Angle(), 270, 0.01);
}

TEST_F(Rigs, HigherTracksOverrideOnlyWhatTheyKeyAndMixOut) {
  Open();
  rig->Play("Hop", Rig::kLoop);
  // Setting the time skips to where the arm is fully raised. Hop below it lifts the body by 1, and
  // as Raise leaves that alone the two add up to (0.5, 4).
  rig->Play("Raise", Rig::kOnce, 2)->time = 1;
  app.Frames();
  EXPECT_THAT(Hand(), IsAt(0.5f, 4));

  rig->PlayNothing(2, 1);
  app.Wait(0.5f);
  // Halfway through the one-second mix the arm is at 45 degrees, and cos 45 = sin 45 = 0.707 from
  // the joint at (0.5, 3).
  EXPECT_THAT(Hand(), IsAt(0.5f + 0.707f, 3.707f));
  app.Wait(0.5f);
  EXPECT_THAT(Hand(), IsAt(1.5f, 3));
  rig->ClearTracks();
  app.Frames();
  EXPECT_THAT(Hand(), IsAt(1.5f, 2));
}

TEST_F(Rigs, EveryPassCompletesButAnInterruptionOnlyEnds) {
  Open();
  HearNamedEvents();
  rig->Play("Raise", Rig::kLoop);
  app.Wait(2.25f);
  rig->Play("Idle");
  app.Frames();
  // Two full passes and a quarter of the third: a loop completes at the end of each pass, but
  // being replaced in mid-pass gives only "end".
  EXPECT_THAT(heard, ElementsAre("Lift", "Half", "Up", "complete Raise", "Lift", "Half", "Up", "complete Raise", "Lift",
                                 "end Raise"));
}

TEST_F(Rigs, ATakeEndsOnceWhenReplacedOrWhenItRunsOutAlone) {
  Open();
  rig->Play("Hop")->label = " of oil";
  rig->Queue("Idle");
  app.Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre("complete Hop", "end Hop of oil"));
  app.Wait(3);
  // A clip that ran out stays current although it has already ended, so replacing it with Hop must
  // not report its end again.
  EXPECT_EQ(rig->CurrentClip(), "Idle");
  rig->Play("Hop");
  app.Frames();
  EXPECT_THAT(heard, ElementsAre("complete Hop", "end Hop of oil", "complete Idle", "end Idle"));
}

TEST_F(Rigs, AQueuedClipWaitsForThePassOrForItsDelay) {
  Open();
  rig->Queue("Idle", Rig::kLoop, 0, 0.5f);
  app.Wait(0.4f);
  EXPECT_FALSE(rig->Current());
  app.Wait(1.4f);
  rig->Queue("Hop", Rig::kLoop);
  rig->Queue("Talk", Rig::kLoop, 0, 1.2f);
  // Idle starts at 0.5 and its pass takes two seconds, so Hop comes in at 2.5. Talk's delay counts
  // from Hop's start and does not wait for a pass, which makes 3.7. The checks fall at 2.4, 2.6,
  // 3.6 and 3.8, on both sides of each change.
  for (const auto& [seconds, clip] : {std::pair{0.6f, "Idle"}, {0.2f, "Hop"}, {1.f, "Hop"}, {0.2f, "Talk"}}) {
    app.Wait(seconds);
    EXPECT_EQ(rig->CurrentClip(), clip);
  }
}

TEST_F(Rigs, ListenersMayStartClipsOnAnyTrack) {
  Open();
  // Each completion starts Hop one track higher while the event is still being raised. At half a
  // second a pass, track 4 is reached after four completions, at two seconds.
  rig->on_complete += {rig, [this](const Take& take) { rig->Play("Hop", Rig::kOnce, take.Track() + 1); }};
  rig->Play("Hop");
  app.Wait(2);
  EXPECT_EQ(rig->CurrentClip(4), "Hop");
}

TEST_F(Rigs, WhatCodePutsInASlotOutlastsClipsAndSkins) {
  Open();
  rig->Play("Talk", Rig::kLoop);
  EXPECT_EQ(rig->Attachment("mouth"), "open");
  rig->SetAttachment("mouth", "");
  rig->SetSkin("Armless");
  app.Wait(1.1f);
  EXPECT_THAT(Pictures(), ElementsAre("body"));
  // The clip still plays beneath, so its own picture is back at once, without a frame in between.
  rig->ReleaseAttachment("mouth");
  EXPECT_THAT(Pictures(), ElementsAre("body", "mouth-open"));
}

TEST_F(Rigs, AnswerInATemplateAndWaitWhileInactive) {
  app.Write("doll.template.yaml", "{name: Doll, active: false, with: {Rig: {file: rig/doll, play: Idle}}}");
  const Ref<Rig> original = LoadTemplate("doll")->Get<Rig>();
  EXPECT_EQ(original->ClipLength("Hop"), 0.5f);
  EXPECT_THAT(original->SkinNames(), ElementsAre("default", "Armless", "Red"));

  rig = Instantiate(original);
  // A take can be started on an inactive rig, but its time stands still: the first second adds
  // nothing, and the second one at half speed gives 0.5.
  const Ref<Take> take = rig->Play("Raise");
  rig->speed = 0.5f;
  app.Wait(1);
  rig->GetObject().SetActive(true);
  app.Wait(1);
  EXPECT_NEAR(take->time, 0.5f, 1e-4);
}

TEST_F(Rigs, AnExtensionRenamesAddsAndComposes) {
  app.Write("singer.rig.yaml", R"(
extends: rig/doll
slots:
  Mouth/Lips one: {was: mouth, pictures: {Bad: mouth-open}}
  flag: {on: arm, before: arm, pictures: [render/shapes#flag]}
skins: {Shy: Red, Armless: }
clips:
  Quick: {from: Raise, speed: 2}
  Sing: {from: [Quick, Talk], length: 1}
  Show: {chain: [Hop, Sing]})");
  Open("singer");
  HearNamedEvents();
  EXPECT_THAT(rig->SkinNames(), ElementsAre("default", "Shy", "Armless"));
  EXPECT_EQ(rig->Play("Show")->Length(), 1.5f);
  app.Wait(1.1f);
  // Hop takes 0.5 of the 1.1 seconds, leaving 0.6 for Sing. Quick is Raise at double speed, half a
  // second long, so it has passed once and is 0.1 into its second pass. That is 0.2 of Raise, or
  // 18 of its 90 degrees.
  EXPECT_THAT(heard, ElementsAre("Lift", "Half", "Up", "Lift"));
  EXPECT_THAT(Hand(), IsAt(0.5f + DirectionOf(18).x, 2 + DirectionOf(18).y));
  EXPECT_THAT(Pictures(), ElementsAre("body", "flag", "arm", "mouth-open"));
  rig->SetAttachment("Mouth/Lips one", "Bad");

  rig->SetSkin("Shy");
  rig->SetSlotColor("body", kWhite * 0.5f);
  rig->ForEachPiece([](const Picture& picture, const Matrix&, Color color) {
    // The skin's red and the slot's colour multiply, alpha included, and the other slots stay
    // white.
    EXPECT_EQ(color, (picture.Name() == "body" ? Color{0.5f, 0, 0, 0.5f} : kWhite));
  });
}

TEST_F(Rigs, UnknownNamesFromCodeAreLoggedAndChangeNoLook) {
  Open();
  // An unknown clip still gives a take, of length 0, so callers can use the result without a
  // check.
  EXPECT_EQ(rig->Play("Fly")->Length(), 0);
  rig->SetSkin("Blue");
  rig->SetAttachment("hat", "");
  rig->SetAttachment("mouth", "wide");
  app.Frames();
  EXPECT_EQ(app.Claim("rig/doll has no"), 4);
  EXPECT_THAT(Pictures(), ElementsAre("body", "arm", "mouth-shut"));
}

TEST_F(Rigs, AMistakeInAFileNamesItsLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"bones: {hand: {on: elbow, at: [0, 0]}}", "no bone \"elbow\""},
      {"bones: {body: {on: arm, at: [0, 0]}}", "must come after"},
      {"slots: {hat: }", "a picture \"hat\""},
      {"skins: {Blue: rig/blue}", "no drawing"},
      {"skins: {Blue: {pictures: {leg: arm}}}", "no slot shows"},
      {"clips: {Kick: {leg.turn: 1}}", "no bone \"leg\""},
      {"clips: {Kick: {arm.spin: 1}}", "not \"spin\""},
      {"clips: {Kick: {arm.turn: {sway: 5}}}", "needs a \"length\""},
      {"clips: {Kick: {arm.turn: 1, length: 0.01, speed: 20}}", "a thousandth of a second"},
      {"clips: {Kick: {mouth.show: wide}}", "not among"},
      {"clips: {Kick: Kick}", "no clip \"Kick\""},
  };
  for (int i = 0; const auto& [line, complaint] : kCases) {
    const std::string name = fmt::format("bad{}", i++);
    app.Write(name + RigFile::kSuffix, fmt::format("extends: rig/doll\n{}", line));
    EXPECT_THAT([&] { RigFile::Load(name); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".rig.yaml:2"), HasSubstr(complaint))));
  }
  app.Write("ring.rig.yaml", "extends: ring");
  // A file that extends itself has to fail instead of loading without end.
  EXPECT_THROW(RigFile::Load("ring"), ContentError);
}

}  // namespace
}  // namespace engine
