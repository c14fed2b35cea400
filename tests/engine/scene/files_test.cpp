/*
 * Writes template and scene files, loads them and follows what became of their references,
 * overrides and listeners. One cart template serves two tests: used from a scene with changes, and
 * copied by code, where the copy's links must lead into the copy. The remaining tests load bad
 * files and check that the load gives nothing and logs a single error with its place.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

// A path starting with a slash begins at this file's root, so the wheel's peer "/" is the cart.
// The first on_value call passes on the event's value, while the second gives 7 whatever the value
// is.
constexpr std::string_view kCart = R"(
with:
  Probe:
    speed: 2
    tint: "#FF000080"
    peer: ./Wheel
    records: [{weight: 3, target: /Wheel}, {target: kit/cart}]
    on_value: [{on: ./Wheel, call: SetSpeed}, {call: Probe.SetSpeed, with: 7}]
children:
  - {name: Wheel, at: [1, 0], with: {Probe: {peer: /}}}
)";

TEST(Files, ATemplateIsChangedByItsUseAndPathsStayInTheirOwnFile) {
  TestApp app(Probe::Register);
  app.Write("kit/cart.template.yaml", kCart);
  app.StartWith(R"(
    - {name: Post, with: {Probe: }}
    - template: kit/cart
      at: [5, 0]
      with: {Probe: {speed: 4}}
      override: {Wheel: {scale: 2, with: {Probe: {peer: /Post, enabled: false}}}})");
  const Ref<Probe> cart = Probe::Named("cart");
  EXPECT_EQ(cart->speed, 4);
  EXPECT_EQ(cart->tint, (Color{1, 0, 0, 128.f / 255}));
  // The cart stands at 5 and the wheel 1 further. Its overridden scale does not move it.
  EXPECT_EQ(cart->peer->GetObject().Position(), (Vec3{6, 0, 0}));
  EXPECT_EQ(cart->records[0].target, &cart->peer->GetObject());
  // The override was written in the scene, so /Post is looked up there, while /Wheel in the
  // template still means the cart's own wheel.
  EXPECT_EQ(cart->peer->peer, Probe::Named("Post"));
  EXPECT_FALSE(cart->peer->IsEnabled());
}

TEST(Files, ACopyRefersToItselfAndWakesInPlace) {
  TestApp app(Probe::Register);
  app.Write("kit/cart.template.yaml", kCart);
  const Ref<Probe> original = LoadTemplate("kit/cart")->Get<Probe>();
  EXPECT_EQ(Probe::TakeTrail(), "");

  const Ref<Probe> first = Instantiate(original, Vec3{3, 0, 0});
  EXPECT_EQ(Probe::TakeTrail(), "cart.wake Wheel.wake cart.enable Wheel.enable ");
  // This target lies outside the copied tree, so the next copy must keep it as it is. Targets
  // inside are redirected to the copy's own objects.
  first->records[1].target = &original->GetObject();
  first->on_value += {first, [](float) { ADD_FAILURE() << "a listener added by code was copied"; }};

  // The copy keeps its local position of 3 under a parent that is itself at 3, hence 6 in the
  // world.
  const Ref<Probe> second = Instantiate(first, &first->GetObject());
  // The copied listeners act on the copy: its wheel gets 9, it sets itself to 7, and the first
  // cart's wheel keeps its 1.
  second->on_value(9);
  EXPECT_EQ(second->speed, 7);
  EXPECT_EQ(second->peer->speed, 9);
  EXPECT_EQ(first->peer->speed, 1);
  EXPECT_EQ(second->peer->peer, second);
  EXPECT_EQ(second->records[0].target, second->GetObject().Child(0));
  EXPECT_EQ(second->records[1].target, &original->GetObject());
  EXPECT_EQ(second->GetObject().Position(), (Vec3{6, 0, 0}));
}

TEST(Files, EachMistakeIsOneErrorWithFileLineAndObject) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"with: {Prob: }", "unknown class \"Prob\""},
      {"with: {game.probe: }", "did you mean Probe?"},
      {"with: {Probe: {sped: 1}}", "has no field \"sped\""},
      {"with: {Probe: {speed: fast}}", "not a number"},
      {"with: {Probe: {tint: red}}", "not a colour"},
      {"with: {Probe: {peer: ./Nobody}}", "no object \"./Nobody\""},
      {"with: {Probe: {peer: ..}}", "carries no Probe"},
      {"with: {Probe: {peer: kit/none}}", "no kit/none.template.yaml"},
      {"with: {Probe: {on_wake: {call: Fly}}}", "no operation \"Fly\""},
      {"with: {Probe: {on_wake: {call: SetSpeed}}}", "needs a float"},
      {"at: [1, 2, 3, 4]", "2 or 3 numbers"},
      {"position: [1, 2]", "unknown key \"position\""},
      {"layer: Nowhere", "unknown layer"},
      {"override: {Arm: {}}", "no \"Arm\" to override"},
  };
  for (const auto& [mistake, message] : kCases) {
    TestApp app(Probe::Register);
    app.Write("Bad.scene.yaml", fmt::format("objects:\n- name: A\n  children:\n  - name: B\n    {}", mistake));
    std::vector<std::string> texts;
    log::OnEntry() += {WholeRun(), [&](const log::Entry& entry) { texts.push_back(entry.text); }};

    EXPECT_FALSE(scenes::Load("Bad")) << mistake;
    // One mistake must not cause further errors.
    ASSERT_EQ(texts.size(), 1u) << mistake;
    EXPECT_TRUE(texts[0].starts_with("Bad.scene.yaml:5: ") && texts[0].ends_with("(in Bad/A/B)")) << texts[0];
    EXPECT_EQ(app.Claim(message), 1) << texts[0];
  }
}

TEST(Files, MalformedAndEndlessFilesAreErrors) {
  TestApp app(Probe::Register);
  app.Write("cut.template.yaml", "name: A\nchildren: [{name: B");
  app.Write("loop.template.yaml", "children: [{template: loop}]");
  // The alias names the list that contains it, so following it would never end, as with the
  // template above that uses itself.
  app.Write("alias.template.yaml", "children: &a [{children: *a}]");
  for (const std::string name : {"cut", "loop", "alias"}) {
    EXPECT_FALSE(LoadTemplate(name));
    EXPECT_EQ(app.Claim(name + ".template.yaml:"), 1);
  }
  EXPECT_FALSE(LoadTemplate("../content/cut"));
}

}  // namespace
}  // namespace engine
