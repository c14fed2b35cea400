/*
 * Runs a small state machine, written as YAML, against a component that records what the machine
 * does to it. The tests set parameters or play a state by name, let simulated time pass, and then
 * read the state's name, the height of the child Handle and the fields of Pump. Further tests
 * cover a clip without a state machine and the messages for faulty files.
 */
#include "engine/animator/animator.h"

#include <gmock/gmock.h>

#include "engine/animator/register.h"
#include "engine/scene/templates.h"
#include "tests/support/test_app.h"

// Gives clips something to act on: they reach the two fields and Stroke by the names registered in
// Describe. air has no such name, so it changes only through Stroke and shows which calls were
// made.
struct Pump final : engine::Component {
  static void Describe(engine::Fields<Pump>& fields) {
    fields.Add("done", &Pump::done);
    fields.Add("pressure", &Pump::pressure);
    fields.Operation("Stroke", &Pump::Stroke);
  }
  void Stroke(int amount) { air += amount; }

  bool done = false;
  float pressure = 0;
  int air = 0;
};

namespace engine {
namespace {

// One full pass of Pumping adds 11 to air, 1 at its start and 10 at its end, while Handle rises
// from 0 to 4. The different amounts let a total tell which calls happened. Open has no explicit
// length; its last key, at 2 seconds, gives it one.
constexpr char kMachine[] = R"(
parameters: {mode: 0, broken: false, open: trigger}
states:
  Rest:
    ./Handle: {y: 0}
    next: [{to: Pumping, when: mode == 1}, {to: Open, when: [open, not broken], blend: 1}]
  Pumping:
    loop: true
    ./Handle: {y: {0: 0, 1 Linear: 4}}
    calls: {0: {call: Stroke, with: 1}, 1: {call: Stroke, with: 10}}
    next: {to: Rest, when: mode != 1, after: 1}
  Open:
    ./Handle: {y: 8}
    .: {Pump.pressure: [0, 2], Pump.done: {2: true}}
  Hide:
    calls: {0.1: [{call: SetActive, with: false}, {call: Stroke, with: 1}]}
  Jolt: {length: 0.5, next: Rest}
any: {to: Jolt, when: mode > 5}
)";

class Animators : public testing::Test {
 protected:
  Animators() {
    app.Write("pump.animator.yaml", kMachine);
    app.StartWith("[{name: Pump, with: {Pump: , Animator: {file: pump}}, children: [{name: Handle}]}]");
    animator = FindFirst<Animator>();
    pump = animator->Get<Pump>();
  }

  Object& Handle() const { return *animator->GetObject().Find("Handle"); }

  TestApp app{[](Registry& registry) {
    RegisterAnimator(registry);
    registry.Add<Pump>();
  }};
  Ref<Animator> animator;
  Ref<Pump> pump;
};

// After 1.25 seconds the calls are 1 + 10 from the first pass and 1 from the second, hence 12, and
// a quarter of the rise to 4 is 1. With mode back at 0 the state still holds at 1.95 seconds and
// is left at 2, after the closing call brings air to 22 but before a third pass can add 1.
TEST_F(Animators, ALoopCallsOnEveryPassAndIsLeftOnlyAtItsExitTime) {
  animator->SetInt("mode", 1);
  app.Wait(1.25f);
  EXPECT_NEAR(Handle().LocalPosition().y, 1, 1e-3);
  EXPECT_EQ(pump->air, 12);

  animator->SetInt("mode", 0);
  app.Wait(0.7f);
  EXPECT_EQ(animator->State(), "Pumping");
  app.Wait(0.1f);
  EXPECT_EQ(animator->State(), "Rest");
  EXPECT_EQ(pump->air, 22);
}

// The trigger stays set for the second in which broken blocks the transition, and is cleared once
// it is used. Half a second into the one-second blend, Handle is halfway between 0 in Rest and 8
// in Open.
TEST_F(Animators, ATriggerWaitsUntilItIsUsedAndTheClipBlendsInAndSetsFields) {
  animator->SetBool("broken", true);
  animator->SetTrigger("open");
  app.Wait(1);
  animator->SetBool("broken", false);
  app.Wait(0.5f);
  EXPECT_FALSE(animator->GetBool("open"));
  EXPECT_NEAR(Handle().LocalPosition().y, 4, 1e-3);
  EXPECT_FALSE(pump->done);
  app.Wait(1.5f);
  EXPECT_TRUE(pump->done);
  EXPECT_EQ(pump->pressure, 2);
  EXPECT_EQ(animator->ClipLength("Open"), 2);
  EXPECT_FALSE(animator->ClipLength("Shut"));
}

// Rest after the first reactivation means that mode has lost its 7, which would have led to Jolt
// again, and that the trigger set while inactive was dropped. A trigger set after activation
// counts even before the first frame.
TEST_F(Animators, SwitchingTheObjectOffResetsItAndATriggerCountsFromActivation) {
  animator->SetInt("mode", 7);
  app.Frames(3);
  EXPECT_EQ(animator->State(), "Jolt");
  animator->GetObject().SetActive(false);
  animator->SetTrigger("open");
  animator->GetObject().SetActive(true);
  app.Frames(3);
  EXPECT_EQ(animator->State(), "Rest");

  animator->GetObject().SetActive(false);
  animator->GetObject().SetActive(true);
  animator->SetTrigger("open");
  app.Frames();
  EXPECT_EQ(animator->State(), "Open");
}

// Hide switches its own object off at 0.1 seconds, and the Stroke listed after that at the same
// moment must not run. Since air is still 0, Play did not make Pumping's call at time 0 on the
// spot either.
TEST_F(Animators, StopWritingWhenDisabledEvenByTheirOwnCall) {
  animator->Play("Pumping");
  animator->SetEnabled(false);
  Handle().SetLocalY(9);
  app.Frames(3);
  EXPECT_EQ(Handle().LocalPosition().y, 9);

  animator->SetEnabled(true);
  animator->Play("Hide");
  app.Wait(0.5f);
  EXPECT_FALSE(animator->IsRunning());
  EXPECT_EQ(pump->air, 0);
}

// At 1.25 seconds a one-second sway is a quarter through its second pass, at its peak of 1 above
// the starting height of 5. The clock's scale of 0 does not hold it back because the clip runs in
// real time, and the template keeps its own 5.
TEST_F(Animators, ALoneClipSwaysEachCopyAboutItsOwnPlaceInRealTime) {
  app.Write("buoy.template.yaml", R"(
name: Buoy
with: {Animator: {real_time: true, clip: {loop: true, length: 1, ./Top: {y: {sway: 1}}}}}
children: [{name: Top, at: [0, 5]}])");
  const Ref<Object> buoy = Instantiate(LoadTemplate("buoy"));
  clock::SetScale(0);
  app.Wait(1.25f);
  EXPECT_NEAR(buoy->Find("Top")->LocalPosition().y, 6, 1e-3);
  EXPECT_EQ(LoadTemplate("buoy")->Find("Top")->LocalPosition().y, 5);
}

TEST_F(Animators, MistakesInFilesAndCodeAreLogged) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{./Lid: {y: 1}}", "no object \"./Lid\""},
      {"{.: {Pump.colour: 1}}", "no field \"colour\""},
      {"{calls: {0: {call: Burst}}}", "no operation \"Burst\""},
      {"{next: Nowhere}", "no state \"Nowhere\""},
      {"{next: {to: Only, when: ready}}", "not among the parameters"},
      {"{loop: true}", "needs a \"length\""},
      {"{loop: true, length: 0.0005}", "a thousandth of a second"},
  };
  for (int i = 0; const auto& [state, complaint] : kCases) {
    const std::string name = fmt::format("bad{}", i++);
    // Each state text brings its own braces, so it goes in as the whole body of Only.
    app.Write(name + Animator::kSuffix, fmt::format("states: {{Only: {}}}", state));
    app.Write(name + ".template.yaml", fmt::format("{{name: Bad, with: {{Pump: , Animator: {{file: {}}}}}}}", name));
    EXPECT_FALSE(LoadTemplate(name));
    EXPECT_EQ(app.Claim(complaint), 1) << state;
  }
  // A wrong name used from code is logged and the call returns, whereas a faulty file also makes
  // the template fail to load.
  animator->SetTrigger("shut");
  EXPECT_EQ(app.Claim("no parameter \"shut\""), 1);
}

}  // namespace
}  // namespace engine
