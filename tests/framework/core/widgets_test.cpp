/*
 * Checks small interface components by building a scene from text and using it as a player would.
 * Show starts the app with the given children on a canvas and returns a robot that taps them by
 * name; the tests then look at the clock, the device or the objects. Settings and stored values
 * have to be written before Show, because the components read them as they start.
 */
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

#include "framework/core/pause_manager.h"
#include "framework/core/service_container.h"
#include "tests/framework/core/core_fixture.h"
#include "tests/play/robot.h"

namespace Qor {
namespace {

using engine::Device;
using testing::ElementsAre;

class Widgets : public CoreFixture {
 protected:
  /// Starts in a scene whose canvas has these children.
  play::Robot Show(std::string_view children) {
    // Doubled braces are literal ones for fmt; the single pair receives the children.
    app.StartWith(fmt::format("[{{name: Canvas, with: {{ui.Canvas: , ui.Router: }}, children: [{}]}}]", children));
    app.Frames();
    return play::Robot(app.App());
  }
};

TEST_F(Widgets, PauseButtonsWorkWhileTheGameStandsStill) {
  auto robot = Show(R"(
    {name: Pause, at: [-200, 0], with: {ui.Image: , Qor.PauseButton: {pause: true}}},
    {name: Resume, with: {ui.Image: , Qor.PauseButton: {pause: false}}},
    {name: Toggle, at: [200, 0], with: {ui.Image: , Qor.PauseToggleButton: }})");
  robot.Tap("Pause");
  // Five seconds away and the return do not lift the game's own pause.
  robot.Background(5);
  EXPECT_EQ(engine::clock::Scale(), 0);
  robot.Tap("Resume");
  EXPECT_EQ(engine::clock::Scale(), 1);
  robot.Tap("Toggle");
  EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(Widgets, LinksOpenThePlatformsPageAndHideWithoutOne) {
  UseSettings(R"(
    site_url: https://example.org/
    android_policy_url: https://example.org/policy
    ios_policy_url: https://example.org/ios-policy)");
  auto robot = Show(R"(
    {name: Site, at: [-200, 0], with: {ui.Image: , Qor.OpenURL: {overrideForIOS: "https://example.org/ios"}}},
    {name: Policy, with: {ui.Image: , Qor.OpenPolicyURL: }},
    {name: Terms, at: [200, 0], with: {ui.Image: , Qor.OpenPolicyURL: {openTermsOfUse: true}}})");
  // No address for the terms is among the settings, so their button has hidden itself.
  EXPECT_FALSE(engine::FindObject("Terms"));
  for (const auto platform : {engine::Platform::Android, engine::Platform::iOS}) {
    // The platform changes after the scene is built, so the components must look it up at the
    // moment of the tap.
    Device::Current().platform = platform;
    robot.Tap("Site");
    robot.Tap("Policy");
  }
  // The site's button has its own address for iOS, while the policy's addresses both come from the
  // settings.
  EXPECT_THAT(Device::Current().opened_links, ElementsAre("https://example.org/", "https://example.org/policy",
                                                          "https://example.org/ios", "https://example.org/ios-policy"));
}

TEST_F(Widgets, AStaticLinkAreaHidesWhileAnotherIsShown) {
  Show(R"(
    {name: Popup, with: {Qor.ExternalLinkComponent: }},
    {name: Area, children: [{name: Links, active: false}], with: {Qor.ExternalLinkComponent: {
      is_static: true,
      OnExternalLinkShow: {on: ./Links, call: SetActive, with: true},
      OnExternalLinkHide: {on: ./Links, call: SetActive, with: false}}}})");
  const auto popup = engine::FindObject("Popup");
  // The static area reacts to the other component being switched on and off; covering it a second
  // time shows that it goes on listening.
  for (const bool covered : {true, false, true}) {
    popup->SetActive(covered);
    EXPECT_EQ(!engine::FindObject("Links"), covered);
  }
}

TEST_F(Widgets, AQualityLevelIsStoredAtOnceAndAppliedOnClosing) {
  constexpr std::string_view kMenu = R"(
    {name: Menu,
     with: {Qor.QualitySettingsMenu: {levelName: ./Name, fillProgress: ./Fill, increaseLevel: ./Up, decreaseLevel: ./Down}},
     children: [{name: Name, with: {ui.Text: }}, {name: Fill, with: {ui.Rect: {anchor: Fill}}},
                {name: Up, at: [200, 0], with: {ui.Image: , Qor.PointerClickHandler: }},
                {name: Down, at: [-200, 0], with: {ui.Image: , Qor.PointerClickHandler: }}]})";
  // The stored level is far out of range and must be brought down to the highest one, 2. Up then
  // changes nothing and Down leads to 1, "Medium", which fills half the bar (1 of 2).
  engine::Prefs::SetInt("QualitySettingsLevel", 99);
  auto robot = Show(kMenu);
  robot.Tap("Up");
  robot.Tap("Down");
  EXPECT_EQ(engine::FindFirst<engine::ui::Text>()->text, "Medium");
  EXPECT_EQ(engine::FindObject("Fill")->Get<engine::ui::Rect>()->Anchors().max.x, 0.5f);
  // The choice is shown but not yet in force; switching the menu off applies it.
  EXPECT_EQ(Device::Current().quality_level, 2);
  engine::FindObject("Menu")->SetActive(false);
  EXPECT_EQ(Device::Current().quality_level, 1);

  app.Restart();
  Show(kMenu);
  // The restarted app shows the menu without a tap, so this level comes from what was stored.
  EXPECT_EQ(Device::Current().quality_level, 1);
}

TEST_F(Widgets, OverlaysKeepTheirPlaceAndOutliveTheScene) {
  app.Write("resources/Note.template.yaml", "{name: Note, at: [0, 40], with: {ui.Rect: {anchor: Bottom}}}");
  app.StartWith("[]");
  const auto prefab = engine::LoadResourceTemplate("Note");
  const auto upper = ServiceContainer::InstantiateUI(prefab);
  // The last argument puts this one first among the canvas's children, beneath the other, although
  // it was made later.
  const auto lower = ServiceContainer::InstantiateUI(prefab, true);
  const auto load = engine::scenes::Load("Test");
  ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
  EXPECT_THAT(ServiceContainer::canvas()->Children(), ElementsAre(lower, upper));
  // The place is the template's own: the middle of the bottom edge, 40 up.
  EXPECT_EQ(play::Spot(upper).Middle(), (engine::Vec2{640, 40}));
}

}  // namespace
}  // namespace Qor
