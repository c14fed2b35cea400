
/*
 * Checks the agents, components of which one instance serves the whole game through static
 * methods. An agent comes from a scene, from a template or, when first needed, from the service
 * container, and the way it came decides how long it lives. Callbacks write into the fixture's
 * diary; TakeDiary returns the text and empties it, so that each check sees only what is new.
 */
#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/key_listener.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/orientation_monitor.h"
#include "tests/framework/core/core_fixture.h"
#include "tests/play/robot.h"

namespace Qor {
namespace {

using engine::Key;
using Agents = CoreFixture;

TEST_F(Agents, TheFirstToWakeIsTheAgentUntilItsSceneEnds) {
  app.Write("Next.scene.yaml", "objects: []");
  app.StartWith("[{name: A, with: {Qor.NextFrameCall: }}, {name: B, with: {Qor.NextFrameCall: }}]");
  app.Frames();
  EXPECT_EQ(NextFrameCall::Instance()->Name(), "A");
  // B keeps its object but loses the component, since A is already the agent.
  EXPECT_FALSE(engine::FindObject("B")->Get<NextFrameCall>());

  engine::scenes::Load("Next");
  ASSERT_TRUE(app.Until([] { return !NextFrameCall::Instance(); }));
  // A went away with its scene, so this call makes a new agent on the service container.
  NextFrameCall::Add(Note("a"));
  app.Frames();
  EXPECT_EQ(NextFrameCall::Instance()->Name(), "ServiceContainer");
  EXPECT_EQ(diary, "a");
}

TEST_F(Agents, ComeFromATemplateIfThereIsOne) {
  app.Write("resources/Keys.template.yaml", "{name: Keys, with: {Qor.KeyListener: }}");
  EXPECT_FALSE(KeyListener::CheckAgent("Lost"));
  EXPECT_EQ(app.Claim("Qor.KeyListener: Prefab not found to path Lost"), 1);
  EXPECT_TRUE(KeyListener::CheckAgent("Keys"));
  // The second call finds the agent already there, so the container still has one child.
  EXPECT_TRUE(KeyListener::CheckAgent("Keys"));
  EXPECT_EQ(ServiceContainer::gameObject()->ChildCount(), 1);
}

TEST_F(Agents, CannotDestroyTheirContainer) {
  NextFrameCall::CheckAgent();
  NextFrameCall::Destroy(ServiceContainer::gameObject());
  app.Frames();
  EXPECT_TRUE(NextFrameCall::Instance());
  EXPECT_EQ(app.Claim("It is impossible to destroy a service container!"), 1);
}

TEST_F(Agents, WhatIsStoredOnQuittingIsThereAtTheNextStart) {
  // Unsubscribing must not create an agent just to remove a callback from it.
  ApplicationEventAgent::OnQuit() -= Note("");
  EXPECT_FALSE(ApplicationEventAgent::Instance());
  ApplicationEventAgent::OnQuit() += {&owner, [] { engine::Prefs::SetInt("level", 3); }};
  app.Restart();
  EXPECT_EQ(engine::Prefs::GetInt("level"), 3);
}

TEST_F(Agents, EverySubscriberHearsEachWatchedKeyOnce) {
  play::Robot robot(app.App());
  const engine::Callback<Key> hear{&owner, [&](Key key) { diary += engine::NameOf(key); }};
  KeyListener::OnKeyPressed() += hear;
  robot.Back();
  // Home is not watched yet, so only Back reaches the diary.
  robot.PressKey(Key::Home);
  EXPECT_EQ(TakeDiary(), "Back");

  KeyListener::AddKey(Key::Home);
  // The same callback now hangs on the general event and on this key, but must run once per press.
  KeyListener::AddKey(Key::Home, hear);
  robot.PressKey(Key::Home);
  EXPECT_EQ(TakeDiary(), "Home");

  KeyListener::RemoveKey(Key::Home);
  KeyListener::RemoveKey(Key::Back);
  robot.Back();
  // The subscription outlives the removal of the key: of the two presses, only the one after this
  // line is heard.
  KeyListener::AddKey(Key::Back);
  robot.Back();
  EXPECT_EQ(TakeDiary(), "Back");

  KeyListener::IgnoreKeysWhile([] { return true; });
  robot.Back();
  EXPECT_EQ(diary, "");
}

TEST_F(Agents, FlipsOfTheScreenAreToldOnlyIfItMayTurnBothWays) {
  // Only landscape is allowed so far, so no flip can happen; the callback is dropped and no agent
  // is made.
  OrientationMonitor::OnOrientationChanged() += Note("ignored");
  EXPECT_FALSE(OrientationMonitor::Instance());

  engine::Device::Current().auto_rotation.portrait = true;
  OrientationMonitor::OnOrientationChanged() += Note("flip");
  // Lets the monitor see the old orientation before the screen turns.
  app.Frames();
  engine::screen::Resize({720, 1280});
  app.Frames(3);
  EXPECT_EQ(diary, "flip");
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}  // namespace
}  // namespace Qor
