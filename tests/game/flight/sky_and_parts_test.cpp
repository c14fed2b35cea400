/*
 * Checks the parts around the flight that need little of the level itself: skies, clouds and sun,
 * the time scale, the game over panel, a button and small helpers. Most tests open a few objects
 * written as YAML, let the robot pass time and then look at colours, positions or scales. Expected
 * widths come from a view 17.78 units wide, whose edges lie at 8.89 on either side.
 */
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/flight/animation_button.h"
#include "game/flight/custom_extensions.h"
#include "game/flight/level/game_over_controller.h"
#include "game/flight/level/time_manager.h"
#include "game/flight/sky/clouds_manager.h"
#include "tests/game/flight/level_fixture.h"

namespace sky_and_parts_test {

using namespace engine;
using namespace QorStudio;

using SkyAndParts = LevelFixture;

TEST_F(SkyAndParts, EachSkyFadesInOverTheLastRoundAndRound) {
  Open(R"(
- name: Skies
  with: {QorStudio.SkyManager: {m_StateTime: 2, m_UpdateSmoothness: 0.05}}
  children: [{name: a, with: {Sprite: }}, {name: b, with: {Sprite: }}, {name: c, with: {Sprite: }}])");
  // Each row names the sky that stays solid, the one fading in over it and the one switched off.
  // The fourth row repeats the first to show that the round closes.
  for (const auto& [behind, ahead, hidden] : {std::array{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 1, 2}}) {
    const auto sky = [](int index) { return At("Skies")->Child(index); };
    const Ref<Sprite> fading = sky(ahead)->Get<Sprite>();
    // Catches the fade on its way, at an opacity between 0.65 and 0.75, because the order of the
    // skies can only be seen while two of them show.
    robot.Until(
        "half a fade", [&] { return fading->IsRunning() && std::abs(fading->color.a - 0.7f) < 0.05f; }, 3);
    EXPECT_TRUE(sky(behind)->IsActive() && !sky(hidden)->IsActive());
    EXPECT_EQ(sky(behind)->Get<Sprite>()->color, kWhite);
    EXPECT_GT(sky(behind)->Position().z, sky(ahead)->Position().z);
  }
}

TEST_F(SkyAndParts, TheSunFadesByClampedStatesAndOnlyTheLastIsAnEclipse) {
  Open();
  const auto clouds = FindFirst<CloudsManager>();
  std::vector<bool> eclipses;
  CloudsManager::OnSolarEclipsed() += {clouds, [&](bool eclipsed) { eclipses.push_back(eclipsed); }};
  // States -2 and 9 lie outside the range and must act like its ends: no eclipse below, an eclipse
  // above. Each call reports, even when the answer stays the same.
  for (const int state : {-2, 3, 4, 9}) clouds->SetSunFade(state);
  EXPECT_THAT(eclipses, testing::ElementsAre(false, false, true, true));
  robot.Wait(6);
  EXPECT_NEAR(At("Level/Flight/Dusk")->Get<Sprite>()->color.a, 0.5f, 0.01f);
  EXPECT_NEAR(At("Level/Terrain/Laid/Bare/Ground")->Get<Sprite>()->color.r, 0x8D / 255.f, 0.01f);

  const Ref<Object> cloud = clouds->GetObject().Child(0);
  cloud->SetX(15);
  robot.Frames();
  // A cloud beyond the right edge comes back 3 units outside the left one, at about -11.89, and
  // keeps its own motion, hence the tolerance.
  EXPECT_NEAR(cloud->Position().x, -8.89f - 3, 0.05f);
}

TEST_F(SkyAndParts, TheLastTimeScaleCounts) {
  TimeManager::AddScale(0.5f);
  TimeManager::AddScale(0);
  EXPECT_EQ(clock::Scale(), 0);
  // Scales are taken back by value: removing the 0 uncovers the 0.5 beneath it, and with none left
  // time runs at 1.
  TimeManager::RemoveScale(0);
  EXPECT_EQ(clock::Scale(), 0.5f);
  TimeManager::RemoveScale(0.5f);
  EXPECT_EQ(clock::Scale(), 1);
}

TEST_F(SkyAndParts, TheGameOverPanelMovesWhileTheGameIsFrozen) {
  Open(R"(
- {name: Over, with: {QorStudio.GameOverController: {m_GameOverPanel: /Panel, m_Medals: [/Bronze]}}}
- {name: Panel, active: false, with: {ui.Text: }}
- {name: Bronze, active: false})");
  const Ref<GameOverController> over = GameOverController::instance;
  over->ShowGameOverScreen();
  // The robot's waiting goes on although the time scale is 0, so the panel, the medal and the
  // counter have to run on unscaled time.
  robot.Wait(1);
  EXPECT_EQ(clock::Scale(), 0);
  EXPECT_TRUE(At("Panel")->IsActive() && !At("Bronze")->IsActive());

  const auto text = At("Panel")->Get<ui::Text>();
  over->Start(over->ShowMedal(0));
  over->Start(GameOverController::CountUp(text, 10, 1));
  robot.Wait(0.5f);
  // Counting to 10 in one second stands at 5 half way, while the medal is still larger than its
  // final size of 1.
  EXPECT_EQ(text->text, "5");
  EXPECT_GT(At("Bronze")->LocalScale().x, 1.2f);
  robot.Wait(0.6f);
  EXPECT_EQ(text->text, "10");
  EXPECT_EQ(At("Bronze")->LocalScale().x, 1);
}

TEST_F(SkyAndParts, AnAnimationButtonPassesOnOneClickAfterItsClip) {
  Open(R"(
- name: Button
  with:
    Rig: {file: flight/things/friend}
    QorStudio.AnimationButton: {m_IdleAnimation: Idle, m_OnClickAnimation: Help, m_OnClickEvent: {on: /Lamp, call: SetActive, with: true}}
- {name: Lamp, active: false})");
  At("Button")->Get<AnimationButton>()->OnButtonPressed();
  robot.Wait(1);
  // This click falls within the clip of the first. If it started the clip again, the lamp would
  // not be lit 0.3 seconds later, and there would be a second click sound.
  At("Button")->Get<AnimationButton>()->OnButtonPressed();
  EXPECT_FALSE(At("Lamp")->IsActive());
  robot.Wait(0.3f);
  EXPECT_TRUE(At("Lamp")->IsActive());
  EXPECT_EQ(sounds.Count("Button - Click"), 1);
}

TEST_F(SkyAndParts, ASpriteStretchesOverTheViewAlongTheChosenAxis) {
  Open(
      "- {name: Veil, scale: 3, with: {Sprite: {fill: Plain, size: [2, 4]}, QorStudio.SpriteFullScreen: {m_ScaleX: "
      "true}}}");
  EXPECT_NEAR(At("Veil")->Get<Sprite>()->Bounds().Size().x, 17.78f, 0.01f);
  // The height is the sprite's own 4 and not the 12 that the object's scale of 3 would make of it.
  EXPECT_NEAR(At("Veil")->Get<Sprite>()->Bounds().Size().y, 4, 0.01f);
}

TEST_F(SkyAndParts, ThereIsNoChildOutsideTheRange) {
  const Ref<Object> parent = Object::Create("Parent");
  const Ref<Object> child = Object::Create("Child", parent);
  EXPECT_EQ(CustomExtensions::TryGetChild(*parent, 0), child);
  // With a single child, 1 is the first index past the end.
  EXPECT_FALSE(CustomExtensions::TryGetChild(*parent, 1));
  EXPECT_FALSE(CustomExtensions::TryGetChild(*parent, -1));
}

}  // namespace sky_and_parts_test
