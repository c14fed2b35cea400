/*
 * Plays through the Gallery scene with a robot that taps and drags objects by path, then reads the
 * widgets' state back, once for each of two screen sizes. The steps share one scene and build on
 * one another, so their order matters: a tap on Open, for instance, changes what the same tap on
 * Locked does.
 */
#include <gtest/gtest.h>

#include "engine/all/register.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/window/offscreen.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

class GalleryTest : public testing::TestWithParam<Pixels> {
 protected:
  GalleryTest() { app.Start("Gallery"); }

  template <class T>
  Ref<T> The(std::string_view path) {
    return robot.Find(path)->Get<T>();
  }

  // Declared before robot, which is built from app.App(). The scene starts in the constructor
  // body, once both exist.
  TestApp app{RegisterEngine, {.screen_size = GetParam()}};
  play::Robot robot{app.App()};
};

TEST_P(GalleryTest, ARobotWorksEveryWidgetByTouchWhileTheGameIsPaused) {
  clock::SetScale(0);

  robot.Tap("Locked");
  EXPECT_LT(The<ui::Image>("Level")->FillAmount(), 1);
  robot.Tap("Open");
  robot.Tap("Locked");
  EXPECT_EQ(The<ui::Image>("Level")->FillAmount(), 1);

  robot.Tap("Night");
  EXPECT_TRUE(The<ui::Toggle>("Night")->IsOn());
  EXPECT_FALSE(The<ui::Toggle>("Day")->IsOn());
  robot.Tap("Stars choice");
  EXPECT_FALSE(FindObject("Stars"));

  // Erase has to leave a 1 for the keys 9 and 0 to make 190.
  for (const char* target : {"Code", "Keys/Erase", "Keys/9", "Keys/0"}) robot.Tap(target);
  EXPECT_EQ(The<ui::InputField>("Code")->Value(), "190");

  robot.Drag("Fourth card", "Open", 0.1f);
  robot.UntilStill("Last card");
  robot.Tap("Last card");
  EXPECT_TRUE(play::FindActive("Fourth card/Prize"));
  EXPECT_FALSE(play::FindActive("Last card/Prize"));
  robot.Drag("Handle", "Nubba");
  EXPECT_EQ(The<ui::ScrollView>("Shelf")->Scroll().x, 0);

  robot.Tap("Apple");
  EXPECT_EQ(The<ui::Image>("Gauge")->FillAmount(), 1);

  const Bitmap picture = offscreen::Screenshot();
  // Converting from the gauge's local units picks the same spot of the picture at either
  // resolution.
  const Pixels on_gauge(The<ui::Rect>("Gauge")->LocalToScreen({-31, 31}));
  EXPECT_EQ(PackColor(picture.Get(on_gauge)), PackColor(The<ui::Image>("Gauge")->color));
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, testing::Values(Pixels{1280, 720}, Pixels{2400, 1080}));

}  // namespace
}  // namespace engine
