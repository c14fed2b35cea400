/*
 * Checks the questions asked of colliders without waiting for events: what lies at a point, within
 * a circle, or first on a line or ray. The last test goes on to picking, where the active camera
 * turns a finger's position into such a question and the nearest collider receives the press.
 * Layer masks and depth decide between colliders that cover one another.
 */
#include "engine/core/clock.h"
#include "engine/input/feed.h"
#include "engine/input/picking.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using QueriesTest = PhysicsFixture;

TEST_F(QueriesTest, AConcaveOutlineFollowsAMirroredTinyParentAtOnce) {
  app.StartWith(R"(
- name: Canvas
  scale: 0.01
  children:
    - name: Cup
      with:
        PolygonCollider:
          points: [[0, 0], [0, 300], [100, 300], [100, 100], [200, 100], [200, 300], [300, 300], [300, 0], [150, 0]]
)");
  const Collider& cup = The<Collider>("Canvas/Cup");
  for (const float side : {1.f, -1.f}) {
    At("Canvas").SetLocalScale({0.01f * side, 0.01f, 0});
    // The steps hit -0.25, 0.25, 0.75 and so on, never an edge, so each answer is clear. No frame
    // runs after the scale is set: the collider has to follow at once.
    for (float x = -0.25f; x < 3.5f; x += 0.5f) {
      for (float y = -0.25f; y < 3.5f; y += 0.5f) {
        const bool inside = x > 0 && x < 3 && y > 0 && y < 3 && !(x > 1 && x < 2 && y > 1);
        EXPECT_EQ(cup.Contains({x * side, y}), inside) << x * side << ", " << y;
      }
    }
    // The line comes down through the notch, whose floor is at 100 * 0.01 = 1, so it travels from
    // 5 to 1.
    EXPECT_NEAR(physics::FirstOnLine({1.5f * side, 5}, {1.5f * side, -5})->distance, 4, 1e-4);
  }
  // The first and third edges cross at (2/3, 2/3), and an outline that crosses itself gives no
  // pieces.
  EXPECT_THAT(CutIntoConvexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 1}}), testing::IsEmpty());
}

TEST_F(QueriesTest, PointsGiveTheNearestFirstAndLinesStartInside) {
  app.StartWith(R"(
- {name: Back, with: {BoxCollider: {size: 2}}}
- {name: Front, at: [0, 0, -5], layer: UI, with: {CircleCollider: {trigger: true}}}
- {name: Off, at: [0, 0, -9], with: {BoxCollider: {enabled: false}}}
- {name: Mirror, at: [6, 0], with: {BoxCollider: }}
)");
  EXPECT_EQ(physics::CollidersAt({}).size(), 2u);
  EXPECT_EQ(physics::ColliderAt({})->Name(), "Front");
  EXPECT_EQ(physics::ColliderAt({}, LayerMask::Only(0))->Name(), "Back");
  // The circle spans 1.2 to 5.6: past Back's side at 1, but into Mirror's at 5.5.
  EXPECT_EQ(physics::CollidersWithin({3.4f, 0}, 2.2f).size(), 1u);

  EXPECT_EQ(physics::FirstOnLine({0.9f, 0}, {9, 0})->distance, 0);
  EXPECT_FALSE(physics::FirstOnLine({2, 0}, {5.4f, 0}));
  EXPECT_NEAR(physics::FirstOnLine({4, 0}, {-4, 0}, LayerMask::Only(5))->point.x, 0.5, 1e-5);
  // A ray sent from a collider starts inside it and passes over it; otherwise both rays would
  // report Mirror itself.
  EXPECT_EQ(physics::FirstOnRay(The<Collider>("Mirror"), {-1, 0}, 100)->collider->Name(), "Back");
  EXPECT_FALSE(physics::FirstOnRay(The<Collider>("Mirror"), {1, 0}, 100));
}

TEST_F(QueriesTest, AFingerPressesTheNearestColliderThroughTheCameraThatIsOn) {
  app.StartWith(R"(
- {name: Main, at: [0, 0, -10], with: {Camera: }}
- {name: Close-up, at: [50, 0, -10], active: false, with: {Camera: }}
- {name: Car, with: {BoxCollider: , Ear: }}
- {name: Wheel, at: [50, 0], with: {BoxCollider: , Ear: }}
- {name: Bolt, at: [50, 0, -1], with: {BoxCollider: , Ear: }}
)");
  const Vec2 middle{640, 360};
  EXPECT_EQ(picking::At(middle)->object->Name(), "Car");
  EXPECT_FALSE(picking::At({}));

  At("Main").SetActive(false);
  At("Close-up").SetActive(true);
  clock::SetScale(0);
  input::feed::FingerDown(middle);
  app.Frames();
  // The finger leaves Bolt while still down. The press stays with the object where it began, which
  // gives the 3 holds and the lift.
  input::feed::FingerMove({});
  app.Frames(3);
  input::feed::FingerUp();
  app.Frames(3);
  EXPECT_EQ(Heard("Bolt"), "press lift");
  EXPECT_EQ(The<Ear>("Bolt").holds, 3);
  EXPECT_EQ(Heard("Wheel") + Heard("Car"), "");
}

}  // namespace
}  // namespace engine
