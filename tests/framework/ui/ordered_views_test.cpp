/*
 * Checks which views OrderedViewsManager shows as views come, go, fail or are covered by an ad.
 * Each View writes its notifications into the shared diary, so one string such as "+a+b-a" proves
 * both who was told and in what order. A view added without an order goes on top, the highest
 * order is the one shown, and removing it brings back the next.
 */
#include <limits>

#include "framework/core/ads_interop.h"
#include "framework/ui/ordered_views_manager.h"
#include "tests/framework/ui/overlay_fixture.h"

namespace {

using Views = Qor::OrderedViewsManager;
using Qor::ADS::Core::AdsInterop;

/// Writes "+a" or "-a" when it is told to show or hide.
struct View final : engine::Tracked, Qor::IOrderedView {
  View(std::string& into, char letter) : diary(into), name(letter) {}

  void OnVisibilityChanged(bool visible) override {
    // Written before react runs, so notifications caused by react appear after this one.
    diary += {visible ? '+' : '-', name};
    if (react) react(visible);
  }

  std::string& diary;
  char name;
  std::function<void(bool)> react;
};

struct OrderedViewsTest : OverlayFixture {
  // They die before the base fixture's members, so the diary they refer to outlives them.
  View a{diary, 'a'}, b{diary, 'b'}, c{diary, 'c'};
};

TEST_F(OrderedViewsTest, OnlyTheHighestOrderShows) {
  Views::AddView(&a);
  Views::AddView(&b);
  // Adding the view that is already on top changes nothing.
  Views::AddView(&b);
  EXPECT_EQ(TakeDiary(), "+a+b-a");
  // Adding a covered view again moves it to the top. The orders handed out so far are 1, 2 and now
  // 3, so b joins a at 3 below.
  Views::AddView(&a);
  EXPECT_EQ(TakeDiary(), "+a-b");
  Views::AddView(&b, 3);
  EXPECT_EQ(TakeDiary(), "+b") << "equal orders show together";

  // Told at once that it is hidden, because 1 is below the top order 3. It keeps its place and
  // shows when both views at 3 are gone.
  Views::AddView(&c, 1);
  EXPECT_EQ(TakeDiary(), "-c");
  EXPECT_EQ(app.Claim("Your order: 1 < top order: 3 of "), 1);
  Views::RemoveView(&a);
  Views::RemoveView(&a);
  EXPECT_EQ(TakeDiary(), "");
  Views::RemoveView(&b);
  EXPECT_EQ(TakeDiary(), "+c");
}

TEST_F(OrderedViewsTest, TheLowestOrderShowsOnlyWhenAlone) {
  Views::AddView(&a, std::numeric_limits<int>::min());
  // One above the lowest int, so b covers a and c at -100 covers b in turn. Removing the covered b
  // tells nobody.
  EXPECT_EQ(Views::GetNextOrder(), -2147483647);
  Views::AddView(&b);
  Views::AddView(&c, -100);
  Views::RemoveView(&b);
  EXPECT_EQ(TakeDiary(), "+a+b-a+c-b");
  Views::RemoveView(&c);
  EXPECT_EQ(TakeDiary(), "+a");
}

TEST_F(OrderedViewsTest, AFullScreenAdHidesAll) {
  Views::AddView(&a, 5);
  AdsInterop::SetFullscreenAdVisible(true);
  // A view added during the ad hears nothing until the ad ends. Then both views at order 5 are
  // shown, the later one first, and the repeated call adds nothing.
  Views::AddView(&b, 5);
  EXPECT_EQ(TakeDiary(), "+a-a");
  EXPECT_FALSE(Views::IsVisibilityAny());
  AdsInterop::SetFullscreenAdVisible(false);
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(TakeDiary(), "+b+a");
}

TEST_F(OrderedViewsTest, LostThrowingAndEmptyViewsAreDropped) {
  Views::AddView(&a);
  {
    View brief(diary, 'x');
    Views::AddView(&brief);
  }
  // The view c was never added; the call serves to make the manager notice that brief is gone,
  // drop it and show a again.
  Views::RemoveView(&c);
  EXPECT_EQ(TakeDiary(), "+a+x-a+a");
  EXPECT_EQ(app.Claim("The view with order 2 was removed from memory"), 1);

  b.react = [](bool) { throw std::runtime_error("broken"); };
  Views::AddView(&b);
  // There is no "-a": a view that throws while being shown is dropped before it can hide the one
  // below, and the next order falls back to 2.
  EXPECT_EQ(TakeDiary(), "+b");
  EXPECT_EQ(app.Claim("Ordered View"), 1);
  EXPECT_EQ(Views::GetNextOrder(), 2);

  Views::AddView(nullptr);
  Views::RemoveView(nullptr);
  EXPECT_EQ(app.Claim("is NULL"), 2);
}

TEST_F(OrderedViewsTest, AViewMayChangeTheStackWhileItIsTold) {
  Views::AddView(&a);
  // While b is being shown it puts c on top; while b is being hidden it removes itself. So c's
  // "+c" comes before "-b", and removing c later goes straight back to a.
  b.react = [&](bool visible) { visible ? Views::AddView(&c) : Views::RemoveView(&b); };
  Views::AddView(&b);
  EXPECT_EQ(TakeDiary(), "+a+b+c-b-a");
  Views::RemoveView(&c);
  EXPECT_EQ(TakeDiary(), "+a");
}

TEST_F(OrderedViewsTest, ACoveredObjectKeepsItsPlaceAndOneSwitchedOffLeaves) {
  Views::AddView(&a);
  Open("{name: Link, with: {Qor.OrderedGameObject: }}");
  const auto link = robot.Find("Link");
  Views::AddView(&b);
  // Being covered switches the object off but must not count as leaving, or it would not come back
  // when b goes.
  EXPECT_FALSE(link->IsActive());
  Views::RemoveView(&b);
  EXPECT_TRUE(link->IsActive());
  EXPECT_EQ(TakeDiary(), "+a-a+b");

  // Switched off from outside, it does leave, so a shows; switched on again, it returns to the top
  // and a hides.
  link->SetActive(false);
  link->SetActive(true);
  EXPECT_EQ(TakeDiary(), "+a-a");

  Views::AddView(&b);
  // Destroyed while covered, it has to take itself off the stack, so no view is reported as lost.
  link->Destroy();
  app.Frames();
  Views::RemoveView(&b);
  EXPECT_EQ(TakeDiary(), "+b+a");
  EXPECT_EQ(app.Claim("removed from memory"), 0);
}

}  // namespace
