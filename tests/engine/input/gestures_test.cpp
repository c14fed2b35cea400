/*
 * Feeds finger movements in frame by frame and checks which gestures come out, in what order and
 * for which object. The fixture writes the names of the events it hears into one string and
 * remembers the last gesture. Stroke plays one touch from press to release and returns that
 * string, leaving it empty for the next. Covers on several layers serve as targets, so a test
 * controls what lies in front.
 */
#include "engine/input/gestures.h"

#include <gtest/gtest.h>

#include "engine/core/phase.h"
#include "engine/input/feed.h"
#include "engine/input/picking.h"
#include "engine/input/register.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using namespace input::feed;

/// Covers the screen left of `right`.
struct Cover final : Tracked, HitSource {
  Cover(HitLayer layer, float right) : right(right), object(Object::Create(NameOf(layer))) {
    picking::AddSource(layer, this);
  }
  std::optional<Ref<Object>> HitAt(Vec2 point) override {
    // An empty answer lets the search go on to the layers behind.
    return point.x < right ? std::optional(object) : std::nullopt;
  }

  float right;
  Ref<Object> object;
};

// Lets a scene file call code of the test: Describe publishes See under the name that the file
// uses, and See keeps the x of each touch.
struct Witness final : Component {
  static void Describe(Fields<Witness>& fields) { fields.Operation("See", &Witness::See); }
  void See(Gesture& gesture) { places.push_back(gesture.position.x); }

  std::vector<float> places;
};

class GesturesTest : public testing::Test, public Tracked {
 protected:
  GesturesTest() {
    Note(gestures::OnTouchStart(), "start");
    Note(gestures::OnTouchHeld(), "held");
    Note(gestures::OnDragStart(), "drag-start");
    Note(gestures::OnDrag(), "drag");
    Note(gestures::OnDragEnd(), "drag-end");
    Note(gestures::OnTap(), "tap");
    Note(gestures::OnTouchUp(), "up");
    // Notes the direction in place of a fixed name, which is where "Up" and "Down" come from.
    gestures::OnSwipe() += {this, [this](Gesture& gesture) { heard += NameOf(gesture.swipe) + " "; }};
  }

  void Note(gestures::GestureEvent& event, std::string name) {
    event += {this, [=, this](Gesture& gesture) {
                heard += name + " ";
                // Keeps the address, not a copy, so tests read the gesture as it was left when the
                // touch ended.
                last = &gesture;
              }};
  }

  /// What is heard of a finger that visits these points, one a frame.
  std::string Stroke(const std::vector<Vec2>& points) {
    FingerDown(points.front());
    for (const Vec2& point : points) {
      FingerMove(point);
      app.Frames();
    }
    FingerUp();
    // Gives the release its frames before the string is taken.
    app.Frames(2);
    return std::exchange(heard, "");
  }

  TestApp app{[](Registry& registry) {
    RegisterInput(registry);
    registry.Add<Witness>();
  }};
  std::string heard;
  Gesture* last = nullptr;
};

TEST_F(GesturesTest, AShakyTapIsATapAndADragIsNotAlsoWhilePaused) {
  clock::SetScale(0);
  EXPECT_EQ(Stroke({{100, 100}, {105, 103}}), "start held held tap up ");
  // The first jump of 50 starts the drag and is a swipe up at once, and the next 50 the same way
  // does not repeat it. Turning back by 3 is no swipe, turning back by 97 is one. A drag ends
  // without a tap.
  EXPECT_EQ(Stroke({{100, 100}, {100, 150}, {100, 200}, {100, 197}, {100, 100}}),
            "start held held drag-start drag Up held drag held drag held drag Down drag-end up ");
}

TEST_F(GesturesTest, ACanceledTouchGoesUpWithoutATap) {
  FingerDown({100, 100});
  app.Frames();
  // Going to the background and back between two frames is enough to cancel the touch, though no
  // finger was lifted.
  life::SetBackground(true);
  life::SetBackground(false);
  app.Frames(2);
  EXPECT_EQ(heard, "start held up ");
}

TEST_F(GesturesTest, TheFrontLayerTakesTheTouch) {
  // The covers overlap from the left edge: advert below 100, ui below 200, world below 300. They
  // are made out of order, so it must be the layer that decides.
  const Cover world(HitLayer::World, 300);
  std::optional<Cover> advert(std::in_place, HitLayer::StandIn, 100);
  const Cover ui(HitLayer::Ui, 200);

  // The touch belongs to the advert, where it began, and stays unheard even after it moves off to
  // 250.
  EXPECT_EQ(Stroke({{50, 0}, {250, 0}}), "");
  // The other way round, a touch that began on the world keeps it while passing over the advert.
  Stroke({{250, 0}, {50, 0}});
  EXPECT_TRUE(last->Picked(*world.object) && !last->over_ui);
  // Right of all three covers a touch is still heard, with nothing picked.
  Stroke({{350, 0}});
  EXPECT_TRUE(!last->picked && !last->over_ui);
  advert.reset();
  Stroke({{50, 0}});
  EXPECT_TRUE(last->Picked(*ui.object) && last->over_ui);
}

TEST_F(GesturesTest, AListenerCanHandTheRestOfATouchToAnotherObject) {
  const Cover button(HitLayer::World, 300);
  const Ref<Object> patch = Object::Create("Patch");
  // Replaces the target in the middle of a touch. The change lasts until the release, and the next
  // touch, a mere tap, picks the button again.
  gestures::OnDragStart() += {this, [=](Gesture& gesture) { gesture.picked = patch; }};
  Stroke({{250, 0}, {200, 0}, {150, 0}});
  EXPECT_TRUE(last->Picked(*patch));
  Stroke({{250, 0}});
  EXPECT_TRUE(last->Picked(*button.object));
}

TEST_F(GesturesTest, AFileBindsTouchesToAnOperationWhileItsObjectIsActive) {
  app.StartWith("[{name: Dish, with: {Witness: , TouchTrigger: {on_touch: {call: See}}}}]");
  const Ref<Witness> witness = FindFirst<Witness>();
  Stroke({{10, 0}});
  witness->GetObject().SetActive(false);
  // The object is inactive now, so 20 must not join the 10 already noted.
  Stroke({{20, 0}});
  EXPECT_EQ(witness->places, std::vector{10.f});
}

}  // namespace
}  // namespace engine
