/*
 * Checks how bodies, colliders and joints move under forces, kicks and changes made from outside
 * the simulation. Each test loads a scene from YAML, acts on its objects through their transforms
 * or bodies, lets frames pass and then compares positions, speeds and what the Ears heard. Reading
 * with Heard empties an Ear, so it is done once the events are over. Resting places follow from
 * the sizes in the scene, with a small tolerance for the solver.
 */
#include "engine/core/chance.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using DynamicsTest = PhysicsFixture;

TEST_F(DynamicsTest, RocksMadeDynamicStackAndFallAgainWhenOneGoes) {
  app.StartWith(R"(
- {name: Ground, at: [0, -0.5], with: {BoxCollider: {size: [20, 1]}, Ear: }}
- {name: Low, at: [0, 1], with: {Body: {kind: Kinematic}, BoxCollider: }}
- {name: High, at: [0, 3], with: {Body: {kind: Kinematic}, BoxCollider: }}
)");
  app.Wait(1);
  EXPECT_EQ(At("High").XY(), Vec2(0, 3));

  for (const char* rock : {"Low", "High"}) The<Body>(rock).SetKind(BodyKind::Dynamic);
  app.Wait(4);
  // The ground's top is at -0.5 + 0.5 = 0, so boxes of side 1 rest with their centres at 0.5 and
  // 1.5. Without Low's collider High sinks to 0.5.
  EXPECT_NEAR(At("High").XY().y, 1.5, 0.05);
  The<Collider>("Low").SetEnabled(false);
  app.Wait(2);
  EXPECT_NEAR(At("High").XY().y, 0.5, 0.05);
  EXPECT_EQ(Heard("Ground"), "!Low !High");
}

TEST_F(DynamicsTest, AKickedBodyBouncesAndKeepsItsSpeedWhileSomethingElseMovesAndScalesIt) {
  app.StartWith(R"(
- {name: Wall, at: [3, 0], with: {BoxCollider: {size: [1, 40]}}}
- {name: Germ, with: {Body: {gravity_scale: 0, mass: 2}, CircleCollider: {bounce: 1, friction: 0}, Ear: }}
)");
  Object& germ = At("Germ");
  // A kick is divided by the mass: 8 / 2 gives a speed of 4. With bounce 1 and no friction the
  // wall turns it into -4, although Y and scale are written from outside in every frame.
  The<Body>("Germ").Kick({8, 0});
  for (int frame = 1; frame <= 60; ++frame) {
    germ.SetY(static_cast<float>(frame) / 10);
    germ.SetLocalScale(1 - static_cast<float>(frame) / 200);
    app.Frames();
  }
  EXPECT_NEAR(The<Body>("Germ").Velocity().x, -4, 0.01);
  EXPECT_NEAR(germ.XY().y, 6, 0.01);
  EXPECT_EQ(Heard("Germ"), "!Wall");
}

TEST_F(DynamicsTest, MovingToAPointArrivesStopsAtTerrainAndLeavesNoSpeed) {
  app.StartWith(R"(
- {name: Cliff, at: [5, 0], with: {BoxCollider: {size: [2, 20]}}}
- name: Plane
  with: {Body: {gravity_scale: 0, turns: false, drag: 3}, BoxCollider: }
  children: [{name: Rider, at: [0, 2], with: {Body: {kind: Kinematic}}}]
)");
  Body& plane = The<Body>("Plane");
  plane.MoveTo({1, 0.5f});
  app.Wait(0.5f);
  EXPECT_LT(glm::distance(At("Plane").XY(), {1, 0.5f}), 1e-4);

  // The step expression runs the frame after each MoveTo. The goal stays 0.1 ahead of the plane,
  // 12 over 120 frames, but the cliff begins at 5 - 1 = 4 and half the plane's width stops its
  // centre at 3.5.
  for (int frame = 0; frame < 120; ++frame, app.Frames()) plane.MoveTo(At("Plane").XY() + Vec2{0.1f, 0});
  EXPECT_NEAR(At("Plane").XY().x, 3.5, 0.03);
  EXPECT_EQ(At("Plane/Rider").LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(DynamicsTest, AHingedChildTiltsWithinItsLimitsAndStaysOnWhenItsParentShrinks) {
  app.StartWith(R"(
- name: Plane
  with: {Body: {kind: Kinematic}, BoxCollider: {trigger: true}, Ear: }
  children:
    - name: Balloon
      at: [0, 1]
      with:
        Body: {gravity_scale: -1, turn_drag: 8}
        CircleCollider: {radius: 0.8}
        HingeJoint: {to: .., anchor: [0, -1], limits: [-20, 30]}
)");
  Object& balloon = At("Plane/Balloon");
  // The anchor lies at the plane's centre, and gravity of -1 holds the balloon upright above it.
  // The steady push to the left turns it counterclockwise, towards positive angles, until the
  // upper limit of 30.
  for (int frame = 0; frame < 120; ++frame, app.Frames()) {
    The<Body>("Plane").MoveTo(At("Plane").XY() + Vec2{0.05f, 0});
    The<Body>("Plane/Balloon").Push({-25, 0});
  }
  EXPECT_NEAR(balloon.Angle(), 30, 2.5);

  At("Plane").SetLocalScale(0.25f);
  At("Plane").MoveBy({-30, 8, 0});
  app.Wait(5);
  EXPECT_LT(glm::distance(Vec2(balloon.LocalPosition()), {0, 1}), 0.05);
  // The balloon's circle reaches down to 1 - 0.8 = 0.2, inside the plane's trigger, yet the hinged
  // pair reports no overlap.
  EXPECT_EQ(Heard("Plane"), "");
}

TEST_F(DynamicsTest, NoOrderOfScalingHidingAndReparentingBreaksTheSimulation) {
  app.StartWith(R"(
- {name: A, at: [0, -3], with: {BoxCollider: {size: [30, 1]}, Ear: }}
- {name: B, with: {Body: , Ear: }}
- {name: C, at: [7, 1], with: {CircleCollider: , Ear: }}
- {name: D, at: [0, 2], with: {Body: , PolygonCollider: {points: [[0, 0], [2, 0], [1, 0.5], [1, 2]]}, HingeJoint: {to: /B}}}
- {name: E, at: [1, 2], with: {Body: , BoxCollider: {offset: [3, 0]}, DistanceJoint: {to: /D}, Ear: }}
- {name: F, with: {CircleCollider: {trigger: true, radius: 3}, Ear: }}
)");
  // Taken while all six are still roots, so any() can go on choosing each of them wherever it
  // hangs later.
  const auto objects = scenes::Active().Roots();
  const Ear& zone = The<Ear>("F");
  // A fixed seed repeats the same sequence of moves, so a failure can be run again.
  Dice dice(7);
  const auto any = [&]() -> Object& { return *objects[dice.Bits() % objects.size()]; };
  for (int frame = 0; frame < 20000; ++frame, app.Frames()) {
    Object& object = any();
    Object& other = any();
    constexpr float kScales[] = {0, 0.0002f, 0.002f, 1, 1, -1};
    object.SetLocalScale({kScales[dice.Range(0, 6)], kScales[dice.Range(0, 6)], 1});
    any().SetActive(dice.Value() < 0.9f);
    // Hanging an object below its own descendant would close a loop in the tree; IsWithin rules
    // that out, and the object becomes a root instead.
    object.SetParent(dice.Value() < 0.3f && !other.IsWithin(object) ? &other : nullptr, Keep::Local);
    object.SetLocalXY(dice.InsideUnitCircle() * 4.f);
  }
  // Hiding everything closes the overlaps still open, so that each "+" has its "-" when they are
  // counted.
  for (const Ref<Object>& object : objects) object->SetActive(false);
  Step();
  const auto count = [&](char sign) {
    return std::ranges::count(zone.heard, sign, [](auto& word) { return word[0]; });
  };
  EXPECT_GT(count('+'), 100);
  EXPECT_EQ(count('+'), count('-'));
}

TEST_F(DynamicsTest, AChainHangsUntilItsJointOrItsHolderGoes) {
  app.StartWith(R"(
- {name: First, at: [1, 0], with: {Body: {drag: 2}, DistanceJoint: }}
- {name: Second, at: [2, 0], with: {Body: {drag: 2}, DistanceJoint: {to: /First}}}
)");
  app.Wait(8);
  // The first joint names no partner and holds First to the origin. Two links of length 1 then
  // hang straight down to -2.
  EXPECT_LT(glm::distance(At("Second").XY(), {0, -2}), 0.05);
  At("First").Destroy();
  app.Wait(1);
  EXPECT_LT(At("Second").XY().y, -4);
}

}  // namespace
}  // namespace engine
