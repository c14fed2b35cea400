/*
 * Checks when overlaps between triggers begin, stay and end, and who is told. Tests place
 * colliders through their transforms, let at least one physics step pass and read the Ears;
 * without that step a change would not have been heard yet. Reading empties an Ear, so each
 * expected text covers just the time since the last reading. Layers and volumes with depth limit
 * which pairs can meet at all.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using OverlapsTest = PhysicsFixture;

constexpr std::string_view kHoseAndFire = R"(
- {name: Hose, with: {CircleCollider: {trigger: true}, Ear: }}
- {name: Fire, at: [5, 0], with: {BoxCollider: {trigger: true}, Ear: }}
)";

TEST_F(OverlapsTest, TriggersMovedByTransformBeginStayWithoutSleepingAndEnd) {
  app.StartWith(kHoseAndFire);
  At("Hose").SetXY({4.1f, 0.9f});  // the boxes round them overlap, the shapes don't
  // The circle of radius 0.5 is about 0.57 from the box's corner at (4.5, 0.5). At a height of 0
  // it reaches x = 4.6, past the box's side at 4.5.
  Step();
  EXPECT_EQ(Heard("Fire"), "");

  At("Hose").SetXY({4.1f, 0});
  app.Wait(4);
  EXPECT_EQ(Heard("Fire"), "+Hose");
  // At 50 steps a second, 4 seconds make 200 steps; the one that begins the overlap is not a stay.
  // A sleeping pair would stop counting early.
  EXPECT_NEAR(The<Ear>("Fire").stays, 199, 1);

  At("Fire").SetLocalScale(0);
  Step();
  EXPECT_EQ(Heard("Hose"), "+Fire -Fire");
}

TEST_F(OverlapsTest, DisablingHidingAndDestroyingEndAnOverlap) {
  app.StartWith(kHoseAndFire);
  At("Hose").SetX(5);
  Step();
  The<Collider>("Hose").SetEnabled(false);
  Step();
  EXPECT_EQ(Heard("Fire"), "+Hose -Hose");

  The<Collider>("Hose").SetEnabled(true);
  Step();
  // Off and on again between two steps still counts as an end and a new beginning, not as one
  // unbroken overlap.
  At("Hose").SetActive(false);  // as a pool would, within one frame
  At("Hose").SetActive(true);
  Step();
  EXPECT_EQ(Heard("Fire"), "+Hose -Hose +Hose");

  At("Hose").Destroy();
  Step();
  // The name can still be read when the end is reported, although its object was destroyed.
  EXPECT_EQ(Heard("Fire"), "-Hose");
}

TEST_F(OverlapsTest, TheBodyHearsTooAndAListenerMayHideWhatItMet) {
  app.StartWith(R"(
- name: Plane
  with: {Body: {kind: Kinematic}, BoxCollider: , Ear: }
  children:
    - {name: Nose, at: [0.8, 0], with: {BoxCollider: {trigger: true}, Ear: }}
- {name: Star, at: [1.5, 0], with: {BoxCollider: , Ear: }}
- {name: Twin, at: [1.5, 0], with: {BoxCollider: , Ear: }}
)");
  // Nose reaches 0.8 + 0.5 = 1.3 and so meets Star and Twin, which both begin at 1, in the same
  // step. Hiding them in the first call still ends Star's overlap for all who heard it begin, and
  // Twin's never begins.
  The<Ear>("Plane/Nose").on_begin = [](Collider& other) {
    other.GetObject().SetActive(false);
    At("Twin").SetActive(false);
  };
  app.Wait(0.1f);
  EXPECT_EQ(Heard("Plane/Nose"), "+Star -Star");
  EXPECT_EQ(Heard("Plane"), "+Star -Star");
  EXPECT_EQ(Heard("Star"), "+Nose -Nose");
  EXPECT_EQ(Heard("Twin"), "");
}

TEST_F(OverlapsTest, LayersKeptApartNeitherOverlapNorCollide) {
  app.Write("project.yaml", "{first_scene: Test, layers: {Default: 0, Ghost: 9}, physics: {apart: {Ghost: Default}}}");
  // The layers written to the project file take effect with the restart, so it comes before the
  // scene is loaded.
  app.Restart();
  app.StartWith(R"(
- {name: Floor, at: [0, -3], with: {BoxCollider: }}
- {name: Gate, with: {BoxCollider: {trigger: true}, Ear: }}
- {name: Ghost, layer: Ghost, with: {Body: , CircleCollider: }}
)");
  app.Wait(1);
  EXPECT_LT(At("Ghost").XY().y, -4);
  EXPECT_EQ(Heard("Gate"), "");

  At("Ghost").SetLayer(0);
  At("Ghost").SetXY({});
  app.Wait(1);
  EXPECT_NEAR(At("Ghost").XY().y, -2, 0.03);
  EXPECT_EQ(Heard("Gate"), "+Ghost -Ghost");
}

TEST_F(OverlapsTest, VolumesMeetOnlyInDepthAndOnlyOneAnother) {
  app.StartWith(R"(
- {name: Boat, with: {VolumeCollider: {size: [1, 1, 4]}, Ear: }}
- {name: Flat, with: {BoxCollider: }}
- {name: Swimmer, at: [0, 0, 3], with: {VolumeCollider: }}
)");
  Step();
  EXPECT_EQ(Heard("Boat"), "");
  // Boat's depth of 4 ends at 2 and Swimmer begins at 2.5; moved by 0.6, it reaches 2.6. Flat lies
  // in the same place, unheard, and is the one collider the flat query finds.
  At("Boat").SetZ(0.6f);
  Step();
  EXPECT_EQ(Heard("Boat"), "+Swimmer");
  EXPECT_EQ(physics::CollidersAt({}).size(), 1u);
}

TEST_F(OverlapsTest, AVolumeLaidFlatKeepsItsThicknessAndReachesIntoDepth) {
  app.StartWith(R"(
- {name: Road, angle: [90, 0, 0], with: {VolumeCollider: {size: [2, 10, 1]}, Ear: }}
- {name: Car, at: [0, 0.9, 5], with: {VolumeCollider: }}
- {name: Bird, at: [0, 1.1, 0], with: {VolumeCollider: }}
- {name: Hill, at: [0, 0, 5.6], with: {VolumeCollider: }}
)");
  Step();
  // Turned by 90 about X, the 10 runs into depth, to 5 either way, and the 1 becomes a height of
  // 0.5 up and down. Car begins at height 0.4 and depth 4.5, inside both; Bird begins at height
  // 0.6 and Hill at depth 5.1.
  EXPECT_EQ(Heard("Road"), "+Car");
}

}  // namespace
}  // namespace engine
