/*
 * Plays the laser game, in which microbes bite an organ until its health runs out and a crane
 * replaces it, or the countdown ends in a win. Some tests leave the game alone or tap like a
 * player. Others set the health close to zero and call MicrobeAttak and Win directly, to bring
 * about orders of events that are hard to time by hand.
 */
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "game/laboratory/laser/laser_attak.h"
#include "game/laboratory/laser/microbe_from_big_microscope.h"
#include "game/shell/won_panel.h"
#include "tests/game/laboratory/laboratory_fixture.h"
#include "tests/play/roads/laboratory/surgery.h"

namespace {

using namespace engine;
using Deepmora::LaserAttak;
using play::FindActive;
using play::InWorld;

class Laser : public LaboratoryTest {
 protected:
  void Open() {
    app.Start("OperatingScannerAndLaser");
    app.Frames();
  }

  static LaserAttak& Game() { return *LaserAttak::Instance; }
  static ui::Image& Health() { return *FindActive("Health")->Get<ui::Image>(); }
  static Object& Organ() { return Game().GetSelectOrgan()->GetObject(); }
  // Marks are the organ's active children, so a mended organ is one on which this is 0.
  static auto Marks() {
    return std::ranges::count_if(Organ().Children(), [](auto mark) { return mark->IsActive(); });
  }
  static auto Microbes() { return std::ssize(FindAll<MicrobeFromBigMicroscope>()); }
};

TEST_F(Laser, UntouchedTenBitesBringTheCraneAndAFreshCountdown) {
  Open();
  const StartedClips sounds;
  const Vec2 place = Organ().XY();
  const Vec3 scale = Organ().Scale();
  // The limit of 44 seconds lies below the 45 of the countdown, so the crane has to come before
  // the round could be won.
  ASSERT_TRUE(app.Until([] { return Game().GetReplacementOn(); }, 44));
  EXPECT_THAT(sounds.Count("germ nibble"), testing::AllOf(testing::Ge(10), testing::Le(12)));
  EXPECT_GT(Marks(), 0);

  const float time_left = FindFirst<Timer>()->AmountFloat();
  app.Wait(2.7f);
  EXPECT_GT(Organ().XY().y, 6) << "the organ is mended out of sight";
  // The countdown stands still while the crane is at work, hence the exact comparison.
  EXPECT_EQ(FindFirst<Timer>()->AmountFloat(), time_left);

  ASSERT_TRUE(app.Until([] { return !Game().GetReplacementOn(); }));
  EXPECT_LT(glm::distance(Organ().XY(), place), 0.01f);
  EXPECT_EQ(Organ().Scale(), scale);
  EXPECT_EQ(Marks(), 0);
  EXPECT_EQ(Microbes(), 0);
  app.Wait(1);
  EXPECT_EQ(Health().FillAmount(), 1);
  // One second has passed since the crane finished, so 44 of 45 are left: the countdown began
  // again from the full amount.
  EXPECT_NEAR(FindFirst<Timer>()->AmountFloat(), 44.f / 45, 0.002f);

  ASSERT_TRUE(app.Until([] { return Game().GetReplacementOn(); }, 44));
  EXPECT_TRUE(app.Until([] { return !Game().GetReplacementOn(); })) << "the crane works a second time";
}

TEST_F(Laser, TappingMicrobesWinsAfterTheCountdownAndTheRestBurst) {
  Open();
  play::ZapMicrobes(robot);
  EXPECT_NEAR(scenes::TimeSinceLoad(), 45.3f, 0.4f);
  app.Wait(0.6f);
  EXPECT_EQ(Microbes(), 0);
  EXPECT_EQ(Health().FillAmount(), 1);
  play::PassWonPanel(robot);
  robot.UntilScene("CutsceneKillThemAllEnd");
}

TEST_F(Laser, OneBoltFliesAtATimeAndEndsAtEveryEdge) {
  Open();
  const Vec2 gun = FindActive("Gun")->XY();
  for (const Vec2& way : {Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}}) {
    const StartedClips sounds;
    robot.Tap(InWorld{gun + way * 0.5f});
    // The second tap aims the opposite way while the first bolt is flying. The bolt must keep its
    // direction, with one laser sound in total. Shooting straight down skips this part.
    if (way.y >= 0) {
      robot.Tap(InWorld{gun - way});
      EXPECT_GT(glm::dot(glm::normalize(FindActive("Bolt")->XY() - gun), way), 0.99f);
    }
    EXPECT_EQ(sounds.Count("laser"), 1);
    EXPECT_TRUE(app.Until([] { return !FindActive("Bolt") && !FindActive("Flash"); }, 1));
  }
}

TEST_F(Laser, HardModeSendsAMicrobeEverySecondAndAPauseSendsNone) {
  Qor::BufferManager::SetVar(Buffer::Vars::GameMode, EnumeratorsType::GameMode::hard);
  Open();
  // The extra 0.2 seconds keep the count away from the edge between the third microbe and the
  // fourth.
  app.Wait(3.2f);
  EXPECT_EQ(Microbes(), 3);
  clock::SetScale(0);
  app.Wait(3);
  EXPECT_EQ(Microbes(), 3);
}

TEST_F(Laser, LastBitesThatLandTogetherCallTheCraneOnce) {
  Open();
  const StartedClips sounds;
  // So little health is left that the first bite uses it up. The second lands in the same frame,
  // before the crane has had any time to act.
  Health().SetFillAmount(0.05f);
  Game().MicrobeAttak();
  Game().MicrobeAttak();
  app.Wait(1);
  EXPECT_EQ(sounds.Count("nb-27"), 1);
}

TEST_F(Laser, ALastBiteDoesNotUndoTheWin) {
  Open();
  Health().SetFillAmount(0.05f);
  Game().MicrobeAttak();
  // The win falls between two bites. The first has already emptied the health, so a replacement
  // that is still pending must be dropped too.
  Game().Win();
  Game().MicrobeAttak();
  app.Wait(1);
  EXPECT_FALSE(Game().GetReplacementOn());
  EXPECT_EQ(Marks(), 0);
}

}  // namespace
