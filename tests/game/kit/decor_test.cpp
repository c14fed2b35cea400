/*
 * Checks the small scenery and effect components, each in a tiny scene written as YAML. Time is
 * passed by frames or seconds, and then lines, positions, scales or the mere existence of an
 * object are compared. Where a component ends by destroying itself, its object can no longer be
 * found, which is what the false results stand for.
 */
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "game/kit/get_screen.h"
#include "game/kit/line_renderers.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;

namespace {

using Decor = KitFixture;

TEST_F(Decor, AChainSkipsLostLinksAndGoesWithTheLast) {
  Open(R"(
- {name: Bare, with: {Line: {start_width: 0.3}, UseLineRenderer: }}
- name: Chain
  with: {UseLineRenderer: }
  children:
    - {name: A, with: {Sprite: {fill: Plain, size: 0.25}}}
    - {name: B, at: [1, 0]}
    - {name: C, at: [2, 1]})");
  app.Frames();
  // With no links to join, the chain removes itself, even though it brought a line of its own.
  EXPECT_FALSE(At("Bare"));
  const Ref<Line> line = At("Chain")->Get<Line>();
  // The width comes from the size of the first link's sprite, 0.25, as the chain sets none itself.
  EXPECT_EQ(line->start_width, 0.25f);
  EXPECT_THAT(line->points.back(), IsAt(2, 1));
  At("Chain/C")->Destroy();
  app.Frames(2);
  EXPECT_THAT(line->points.back(), IsAt(1, 0));
  At("Chain/A")->Destroy();
  At("Chain/B")->Destroy();
  app.Frames(2);
  EXPECT_FALSE(line);
}

TEST_F(Decor, AChainFadesAndDisappears) {
  Open("- {name: Chain, with: {UseLineRenderer: {width: 1}}, children: [{name: A, with: {CircleCollider: }}]}");
  At("Chain")->Get<UseLineRenderer>()->Disappear();
  app.Wait(0.5f);
  // The fade takes one second, so half of the colour is left here; 1.6 seconds later the whole
  // object is gone.
  EXPECT_NEAR(At("Chain")->Get<Line>()->material.color.a, 0.5f, 0.02f);
  app.Wait(1.6f);
  EXPECT_FALSE(At("Chain"));
}

TEST_F(Decor, ASlingJoinsPairsOrComplainsOnce) {
  Open(R"(
- {name: Stone, at: [2, 1]}
- {name: Sling, with: {SlingRenderer: {m_StartPoints: [.], m_EndPoints: [/Stone]}}}
- {name: Odd, with: {SlingRenderer: {m_StartPoints: [.], m_EndPoints: [., /Stone]}}})");
  app.Frames(3);
  EXPECT_THAT(At("Sling")->GetInChildren<Line>()->points, testing::ElementsAre(IsAt(0, 0), IsAt(2, 1)));
  // One start against two ends is reported a single time over three frames, and no line is made
  // for it.
  EXPECT_EQ(app.Claim("Start and end points count must be equals!"), 1);
  EXPECT_EQ(At("Odd")->ChildCount(), 0);
}

TEST_F(Decor, SceneryComesRoundAgain) {
  Open(R"(
- {name: Looper, with: {VolumeCollider: , Looper3D: }}
- {name: Cloud, at: [1259.95, 3], with: {CloudMovement: }}
- {name: Rock, tag: Obstacle, with: {VolumeCollider: , LoopObject3D: }}
- {name: Buoy, tag: LoopObject, with: {VolumeCollider: , LoopObject3DDisable: }}
- {name: Boat, with: {VolumeCollider: , LoopObject3DDisable: }}
- name: Road
  children:
    - name: Near
      tag: LoopObject
      angle: [90, 0, 0]
      with: {VolumeCollider: , Sprite: {fill: Plain, size: [2, 6]}, LoopObject3DSprite: }
    - {name: Far, at: [0, 0, 6]})");
  app.Frames(3);
  // Past its right limit the cloud starts again at the far left and keeps its height.
  EXPECT_THAT(At("Cloud")->XY(), IsAt(-1259.8f, 3));
  EXPECT_THAT(At("Rock")->XY(), IsAt(GetScreen::right() + 2, 0));
  EXPECT_FALSE(At("Buoy")->IsActive());
  // It carries the same component as the buoy but not the LoopObject tag, so the looper leaves it
  // alone.
  EXPECT_TRUE(At("Boat")->IsActive());
  // Laid flat by its angle, the near piece is 6 long in z. It goes behind the far one at 6, hence
  // 6 + 6 = 12, and is now the second child of the road.
  EXPECT_NEAR(At("Road")->Child(1)->Position().z, 12, 1e-3);
}

TEST_F(Decor, MoversKeepToTheirAxes) {
  Open(R"(
- {name: Bird, angle: 90, with: {DecorMoveBy: {moveby: [2, 0]}}}
- {name: Mill, with: {DecorRotate: {rotation: [0, 0, 200]}}}
- {name: Ground, with: {GroundRotate: }})");
  app.Wait(1);
  // The step of 2 along x is taken in the bird's own axes; turned by 90 degrees it leads upwards.
  EXPECT_THAT(At("Bird")->XY(), IsAt(0, 2));
  EXPECT_NEAR(At("Mill")->Angle(), 200, 0.1);
  EXPECT_NEAR(At("Ground")->Angles().y, 5, 0.1);
}

TEST_F(Decor, AKeyThrowsOneCopyForAWhile) {
  // The cannon names this template, so the file is written before the scene opens.
  app.Write("ball.template.yaml", "{name: Ball, with: {Projectile: }}");
  Open("- {name: Cannon, with: {Spawn: {objectToSpawn: ball, spawnPoint: .}}}");
  Player().PressKey(Key::Space);
  app.Wait(0.2f);
  ASSERT_EQ(FindAll<Projectile>().size(), 1);
  EXPECT_GT(At("Ball")->Position().y, 0);
  app.Wait(10);
  EXPECT_FALSE(At("Ball"));
}

TEST_F(Decor, AShakeHintWobblesEachTimeItAppearsAndComesToRest) {
  Open("- {name: Key, active: false, scale: 2, with: {ShakeHint: }}");
  // Read while the hint is still hidden, so it is the plain scale of 2 without any wobble.
  const Vec3 rest = At("Key")->LocalScale();
  // The second round shows that the wobble starts on every appearance and that the first one left
  // no change in scale behind.
  for (int showing = 0; showing < 2; ++showing) {
    At("Key")->SetActive(true);
    EXPECT_TRUE(app.Until([&] { return glm::distance(At("Key")->LocalScale(), rest) > 0.02f; }, 0.4f));
    app.Wait(0.6f);
    EXPECT_NEAR(glm::distance(At("Key")->LocalScale(), rest), 0, 1e-4);
    At("Key")->SetActive(false);
  }
}

TEST_F(Decor, AFlyOutThatEndsStartsTheNextAnimationAfreshAndGoes) {
  Open(R"(
- {name: Banner, with: {Animator: {clip: {.: {x: {0: 0, 4 Linear: 4}}}}}}
- name: Coin
  with:
    DecorFlyOutGUI: {animatedObject: /Banner}
    TimedEventCaller: {delay: 3, eventToCall: {call: FlyOutEnded}})");
  app.Wait(4.5f);
  // The banner moves one unit a second. Started afresh at 3 seconds it stands at 1.5 now; without
  // that it would have reached the end of its clip at 4.
  EXPECT_NEAR(At("Banner")->XY().x, 1.5f, 0.1);
  // The coin outlives the event by at least 1.5 seconds and is gone 2.2 seconds after it.
  EXPECT_TRUE(At("Coin"));
  app.Wait(0.7f);
  EXPECT_FALSE(At("Coin"));
}

TEST_F(Decor, AnyInterfaceSwitchActsOnTheAnimatorThatWasSetUpLast) {
  Open(R"(
- {name: First, with: {Animator: {clip: {.: {x: {0: 0, 4 Linear: 4}}}}, InterfaceAnimationController: }}
- {name: Second, with: {Animator: {clip: {.: {x: {0: 0, 4 Linear: 4}}}}, InterfaceAnimationController: }}
- name: Script
  with:
    TimedEventCaller:
      delay: 1
      eventToCall: [{on: /First, call: Init}, {on: /Second, call: Init}, {on: /First, call: Enable, with: false}])");
  app.Wait(2);
  EXPECT_NEAR(At("First")->XY().x, 2, 0.1);
  // The switch was called on the first controller, yet the second object stopped at 1 second,
  // because its Init ran last. With the two Init calls swapped the first would stop instead.
  EXPECT_NEAR(At("Second")->XY().x, 1, 0.1);
}

TEST_F(Decor, OnlyAutoDestroyIgnoresTheTimeScale) {
  Open(R"(
- {name: Puff, with: {AutoDestroy: }}
- {name: Spark, with: {DedTime: {delay: 1}}}
- {name: Lamp, active: false}
- {name: Timer, with: {TimedEventCaller: {delay: 2, loop: true, eventToCall: {on: /Lamp, call: SetActive, with: true}}}})");
  clock::SetScale(0);
  app.Wait(3);
  EXPECT_FALSE(At("Puff"));
  // Three seconds have passed against a delay of 1, but none of them count while the scale is 0.
  EXPECT_TRUE(At("Spark"));
  clock::SetScale(1);
  for (int firing = 0; firing < 2; ++firing) {
    // The two-second timer starts from nothing here, so the frozen seconds did not count either.
    // The second round shows that it repeats.
    app.Wait(1.9f);
    EXPECT_FALSE(At("Lamp")->IsActive());
    EXPECT_TRUE(app.Until([] { return At("Lamp")->IsActive(); }, 0.2f));
    At("Lamp")->SetActive(false);
  }
  EXPECT_FALSE(At("Spark"));
}

}  // namespace
