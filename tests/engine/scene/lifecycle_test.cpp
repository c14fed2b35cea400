/*
 * Runs small scenes of probes, which note each hook in a shared trail, and compares the trail with
 * the expected order. TakeTrail also empties it, so tests call it before the part they want to
 * see. Two listening components check that what they listen to is let go when they stop. The later
 * tests replace, add and unload scenes, where the order between the old scene's end and the new
 * one's start matters most.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

constexpr std::string_view kParentAndChild = "[{name: A, with: {Probe: }, children: [{name: B, with: {Probe: }}]}]";

TEST(Lifecycle, HooksComeInTheirFixedOrder) {
  TestApp app(Probe::Register);
  app.StartWith(kParentAndChild);
  // The whole tree wakes before any of it is enabled, parents first, so in OnEnable a component
  // can count on others having woken.
  EXPECT_EQ(Probe::TakeTrail(), "A.wake B.wake A.enable B.enable ");
  app.Frames();
  EXPECT_EQ(Probe::TakeTrail(), "A.first B.first A.frame B.frame A.late B.late ");

  const Ref<Object> a = FindObject("A");
  const Ref<Probe> b = Probe::Named("B");
  a->SetActive(false);
  // Setting the state it already has runs no hooks.
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Probe::TakeTrail(), "A.disable B.disable A.enable B.enable ");

  a->Destroy();
  a->Destroy();
  b->GetObject().Destroy();
  // Destruction waits for the end of the frame: the object still gets its frame and late hooks,
  // references hold until then, and asking three times destroys each object once.
  EXPECT_TRUE(b);
  app.Frames();
  EXPECT_EQ(Probe::TakeTrail(), "A.frame B.frame A.late B.late A.disable B.disable A.destroy B.destroy ");
  EXPECT_FALSE(b);
}

TEST(Lifecycle, AnObjectMayHideItselfWhileWaking) {
  TestApp app(Probe::Register);
  app.StartWith(R"([{name: A, with: {Probe: {on_wake: {call: SetActive, with: false}}},
                     children: [{name: B, with: {Probe: }}]}])");
  app.Frames();
  // A hid itself before B's turn, so B does not wake and neither is enabled. On showing A, only B
  // still has to wake.
  EXPECT_EQ(Probe::TakeTrail(), "A.wake ");
  scenes::Active().Roots()[0]->SetActive(true);
  EXPECT_EQ(Probe::TakeTrail(), "B.wake A.enable B.enable ");
}

TEST(Lifecycle, HidingEndsRoutinesButNotTimedCalls) {
  TestApp app(Probe::Register);
  const Ref<Probe> probe = Object::Create("A")->Add<Probe>();
  // The lambda dies at the end of this statement while the routine lives on, so it must not
  // capture anything.
  const Routine routine = probe->Start([]() -> Routine { co_await Seconds{9}; }());
  int calls = 0;
  // First after 0.5 seconds and then every second: calls at 0.5 and 1.5 fall within the two
  // seconds, though the object is inactive.
  probe->CallLater({probe, [&] { ++calls; }}, 0.5f, 1);

  probe->SetEnabled(false);
  EXPECT_TRUE(routine.IsRunning());
  probe->GetObject().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  app.Wait(2);
  EXPECT_EQ(calls, 2);
  probe->Remove();
  app.Wait(2);
  EXPECT_EQ(calls, 2);
}

TEST(Lifecycle, ADeadReferenceIsAFaultThatNamesTheObjectAndTheFrameGoesOn) {
  TestApp app(Probe::Register);
  app.StartWith(kParentAndChild);
  const Ref<Object> brief = Object::Create("Brief");
  brief->Destroy();
  app.Frames();
  // The copied reference outlives its object. Using it must end this one listener with a logged
  // fault, while the remaining hooks of the frame still run.
  Probe::Named("A")->on_frame += {WholeRun(), [brief] { brief->SetX(1); }};
  Probe::TakeTrail();

  app.Frames();
  EXPECT_EQ(app.Claim("used a destroyed Object (in OnFrame of Probe on Test/A)"), 1);
  EXPECT_EQ(Probe::TakeTrail(), "A.frame B.frame A.late B.late ");
}

/// Listens to an event of the test's and to its peer's frames while it runs.
class Ear final : public Component {
 public:
  static void Register(Registry& registry) { registry.Add<Ear>(); }

  Event<int>* outside = nullptr;
  Ref<Probe> peer;
  std::string heard;

 private:
  void OnEnable() override {
    Listen(*outside, {this, [this](int number) { heard += std::to_string(number); }});
    Listen(peer, &Probe::on_frame, {this, [this] { heard += "f"; }});
  }
  // Raised to find out whether the ear still listens here. A 0 in what it heard would mean that
  // its listeners were taken off too late.
  void OnDisable() override { (*outside)(0); }
};

TEST(Lifecycle, AListenerIsHeardWhileItsComponentRunsAndOnlyOnce) {
  TestApp app([](Registry& registry) {
    Probe::Register(registry);
    Ear::Register(registry);
  });
  Event<int> outside;
  const Ref<Object> object = Object::Create("E");
  // Inactive until its fields are set, because OnEnable uses them at once.
  object->SetActive(false);
  const Ref<Ear> ear = object->Add<Ear>();
  ear->outside = &outside;
  ear->peer = Object::Create("P")->Add<Probe>();
  // Refused while the component is not running, since no disabling would follow to take the
  // listener off.
  EXPECT_THROW(ear->Listen(outside, {ear, [](int) {}}), std::logic_error);

  object->SetActive(true);
  ear->SetEnabled(false);
  ear->SetEnabled(true);
  outside(1);
  app.Frames();
  // Enabled twice, yet each event is heard once: the first disabling took off what the first
  // enabling had added.
  EXPECT_EQ(ear->heard, "1f");

  ear->SetEnabled(false);
  outside(2);
  app.Frames();
  EXPECT_EQ(ear->heard, "1f");
  EXPECT_EQ(outside.Count(), 0);

  // A holder that is gone before the listener stops is left alone.
  ear->SetEnabled(true);
  ear->peer->GetObject().Destroy();
  app.Frames();
  object->Destroy();
  app.Frames();
  EXPECT_EQ(outside.Count(), 0);
}

/// Stands for an event as the face that an accessor returns by value does, and counts the listeners it takes off.
struct Face {
  using Listener = Callback<int>;
  using IsFace = void;

  // Const, yet it changes the event through the pointer, so a temporary face works as well as a
  // lasting one.
  void operator+=(Listener listener) const { *event += std::move(listener); }
  void operator-=(const Listener& listener) const {
    *event -= listener;
    // Counts each call, even one that finds nothing to take off, so a second removal would show.
    ++*removed;
  }

  Event<int>* event = nullptr;
  int* removed = nullptr;
};

/// Listens to actions and, through a face made for the call, to an event.
class Hearer final : public Component {
 public:
  static void Register(Registry& registry) { registry.Add<Hearer>(); }

  void Hush() { StopListening(); }

  Actions<int>* clicks = nullptr;
  Face face;
  std::string heard;

 private:
  void OnEnable() override {
    Listen(*clicks, {this, [this](int number) { heard += "a" + std::to_string(number); }});
    // The temporary is gone after this line, so Listen has to keep a face of its own to take the
    // listener off later.
    Listen(Face(face), {this, [this](int number) { heard += "f" + std::to_string(number); }});
  }
};

// An lvalue reference as the argument asks about a lasting object, a plain type about a temporary.
template <class Listenable>
concept Heard = requires(Hearer& hearer, Listenable&& event) {
  hearer.Listen(std::forward<Listenable>(event), typename std::remove_cvref_t<Listenable>::Listener{});
};
// A temporary event or actions would be a copy that nobody raises.
static_assert(Heard<Face> && Heard<Event<int>&> && Heard<Actions<int>&>);
static_assert(!Heard<Event<int>> && !Heard<Actions<int>>);

TEST(Lifecycle, ActionsAndAFaceByValueAreHeardUntilDisabledOrStoppedSooner) {
  TestApp app(Hearer::Register);
  Actions<int> clicks;
  Event<int> event;
  int removed = 0;
  const Ref<Object> object = Object::Create("H");
  object->SetActive(false);
  const Ref<Hearer> hearer = object->Add<Hearer>();
  hearer->clicks = &clicks;
  hearer->face = {&event, &removed};

  object->SetActive(true);
  clicks(1);
  event(2);
  object->SetActive(false);
  clicks(3);
  event(4);
  EXPECT_EQ(hearer->heard, "a1f2");
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(clicks);
  EXPECT_EQ(event.Count(), 0);

  // Stopped sooner, and not taken off a second time when disabled.
  object->SetActive(true);
  hearer->Hush();
  clicks(5);
  event(6);
  object->SetActive(false);
  EXPECT_EQ(hearer->heard, "a1f2");
  // One removal for each activation: the first by disabling, the second by Hush, with nothing left
  // for the last disabling.
  EXPECT_EQ(removed, 2);
}

class Loads : public testing::Test {
 protected:
  // The listener is added after the first scene has started, so that scene's own arrival does not
  // reach the trail.
  Loads() {
    app.Write("deep/Next.scene.yaml", "objects: [{name: N, with: {Probe: }}]");
    app.StartWith(kParentAndChild);
    app.Frames();
    scenes::OnReplaced() += {&owner, [this] { trail += Probe::TakeTrail() + "replaced "; }};
  }

  /// The hooks until the scenes were last replaced, and that.
  std::string trail;
  // Members go in reverse order: the listener's owner first, then the app, and last the trail that
  // the listener writes to.
  TestApp app{Probe::Register};
  Tracked owner;
};

TEST_F(Loads, TheOldSceneIsGoneBeforeTheNewWakesAndKeptObjectsStay) {
  const Ref<Probe> a = Probe::Named("A"), b = Probe::Named("B");
  b->GetObject().SetActive(false);
  // B is destroyed after A's destroy hook has run, and A must still be usable here: a dead
  // reference would be logged as a fault.
  b->on_destroy += {b, [a] { a->SetSpeed(2); }};
  const Ref<Object> kept = Object::Create("Kept");
  kept->KeepAcrossLoads();

  // Neither the folder nor the case of the name has to be given.
  const auto load = scenes::Load("next");
  load->AllowActivation(false);
  app.Frames(10);
  // A load that may not activate waits at 0.9 for as many frames as it takes.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(scenes::Active().Name(), "Test");

  Probe::TakeTrail();
  load->AllowActivation(true);
  app.Frames();
  // The swap falls between the frame and late hooks: A gets no late hook, and N starts with its
  // first and late ones. B has no disable because it was already inactive.
  EXPECT_EQ(trail + Probe::TakeTrail(),
            "A.frame A.disable A.destroy B.destroy replaced N.wake N.enable N.first N.late ");
  EXPECT_EQ(scenes::Active().Name(), "Next");
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(kept->IsActive());
  EXPECT_FALSE(scenes::Load("Nowhere"));
}

TEST_F(Loads, AWaitingRoutineSeesProgressBeforeTheWakeAndActsBeforeAnyFirstFrame) {
  float seen = 0;
  StartRoutine(WholeRun(), [](float& seen) -> Routine {
    const auto load = scenes::Load("Next", LoadMode::Additive);
    // The routine sees the load as done once N is awake but before its first frame, so hiding N
    // here keeps OnFirst from running.
    for (; !load->IsDone(); co_await NextFrame{}) seen = load->Progress();
    scenes::Find("Next")->Roots()[0]->SetActive(false);
  }(seen));
  // Hides A and B together, which keeps their hooks out of the trail.
  FindObject("A")->SetActive(false);
  Probe::TakeTrail();

  app.Frames(5);
  EXPECT_GT(seen, 0.46f);
  EXPECT_EQ(Probe::TakeTrail(), "N.wake N.enable N.disable ");
  EXPECT_EQ(scenes::Active().Name(), "Test");
  EXPECT_EQ(trail, "") << "an added scene replaces none";
}

TEST_F(Loads, UnloadingTheActiveSceneHandsOverAtOnce) {
  Scene& old = scenes::Active();
  EXPECT_FALSE(scenes::Unload(old)) << "the only scene stays";
  scenes::Create("Empty");
  const auto unload = scenes::Unload(old);
  // The other scene becomes active within the call, before the old one is gone, so new objects
  // cannot land in a scene that is leaving.
  EXPECT_EQ(Object::Create("New")->GetScene().Name(), "Empty");
  EXPECT_FALSE(FindObject("A"));
  app.Frames();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(scenes::Loaded().size(), 1u);
  EXPECT_EQ(trail, "") << "nor does one that is unloaded";
}

TEST(StartUp, HooksRunAroundTheFirstSceneAndSurviveAThrow) {
  TestApp app([](Registry& registry) {
    Probe::Register(registry);
    registry.AfterFirstScene([] { Object::Create("After")->Add<Probe>(); });
    // Its exception is logged, and the hook registered after it must still run.
    registry.BeforeFirstScene([] { throw std::runtime_error("on purpose"); });
    // No scene is loaded yet at this point, so the object goes under the kept one.
    registry.BeforeFirstScene([] { Object::Create("Before", &scenes::Kept().Top())->Add<Probe>(); });
  });
  app.StartWith("[{name: A, with: {Probe: }}]");
  EXPECT_EQ(Probe::TakeTrail(), "Before.wake Before.enable A.wake A.enable After.wake After.enable ");
  EXPECT_EQ(app.Claim("on purpose"), 1);
}

}  // namespace
}  // namespace engine
