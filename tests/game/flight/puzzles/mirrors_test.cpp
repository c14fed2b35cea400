/*
 * Tests the mirror puzzle at two levels: generated layouts are traced cell by cell, without the
 * board, and the running board is tapped or solved and judged by the points of its beam. The
 * fixture opens the scene before each test, so the grid is already built.
 */
#include <set>

#include "game/flight/puzzles/mirrors/reflection_grid.h"
#include "tests/game/flight/puzzles/puzzle_fixture.h"

namespace {

using namespace QorStudio;
using engine::Ref;

class Mirrors : public PuzzleTest {
 protected:
  Ref<MirrorBase> Element(std::size_t index) const { return grid->mirrorsLink()[grid->elements().at(index).slot]; }
  static std::vector<engine::Vec2> Beam() { return engine::FindFirst<engine::ui::Polyline>()->points; }

  Ref<ReflectionGrid> grid = Open<ReflectionGrid>("GameRefillMirrors");
};

TEST_F(Mirrors, CrowdedLayoutsHaveNothingInTheBeamsWay) {
  for (int round = 0; round < 500 && !HasFailure(); ++round) {
    // Nine legs on a board of 8 by 6 make ten elements, the start included. The start moves
    // through all eight columns of the top row.
    const auto elements = GetMirrorElements({round % 8, 0}, 8, 6, 9);
    std::set<CellSlot> taken;
    for (const MirrorElement& element : elements) taken.insert(element.slot);
    ASSERT_EQ(taken.size(), 10u);

    Direction way = Direction::Bottom;
    for (std::size_t i = 1; i < elements.size(); ++i) {
      CellSlot at = elements[i - 1].slot.Beside(way);
      // Walks on from one element to the first occupied cell, which must be the next element;
      // anything else would stand in the beam's way.
      for (int step = 0; step < 8 && !taken.contains(at); ++step) at = at.Beside(way);
      ASSERT_EQ(at, elements[i].slot);
      // Light travelling one way enters the mirror from the opposite side, hence Opposite. The
      // last element ends the beam and turns nothing.
      if (i + 1 < elements.size()) way = GetLightDirection(elements[i].resultPosition, Opposite(way));
    }
    EXPECT_EQ(way, Direction::Bottom);
    EXPECT_EQ(elements.back().slot.y, 5);
  }
}

TEST_F(Mirrors, EveryLayoutStartsUnsolvedAndCanBeSolved) {
  for (int round = 0; round < 100; ++round) {
    grid->Build();
    ASSERT_FALSE(grid->IsWon());
    grid->Solve();
    ASSERT_TRUE(grid->IsWon());
    ASSERT_EQ(Beam().size(), grid->elements().size());
  }
}

TEST_F(Mirrors, AMirrorTurnsOnceAtATimeAndItsBackStopsTheBeam) {
  ASSERT_GE(Beam().size(), 3u);
  EXPECT_LT(Beam()[2].x, Beam()[1].x);

  robot.Tap(Element(0));
  // The second tap falls within the turn and is ignored, so the mirror ends one position on, not
  // two. The start does not turn at all.
  robot.Tap(Element(1));
  robot.Tap(Element(1));
  EXPECT_GE(Beam().size(), 3u) << "it keeps its course during the turn";
  robot.Wait(0.6f);
  EXPECT_EQ(Element(0)->rotationPosition(), 0);
  EXPECT_EQ(Element(1)->rotationPosition(), 1);
  EXPECT_EQ(Beam().size(), 2u);
}

TEST_F(Mirrors, OnceWonTheBatteryRunsAndTapsAreIgnored) {
  grid->Solve();
  EXPECT_EQ(robot.Find("Battery")->Get<engine::Rig>()->CurrentClip(), "Active");
  robot.Tap(Element(1));
  EXPECT_TRUE(Element(1)->Check());
  robot.Wait(1.5f);
  EXPECT_FALSE(NextLevel::IsOpen());
  robot.Wait(0.6f);
  EXPECT_TRUE(NextLevel::IsOpen());
}

TEST_F(Mirrors, GoingHomeJustBeforeThePopupLeavesTimeRunning) {
  grid->Solve();
  robot.Wait(1.8f);
  play::GoHome(robot);
  EXPECT_EQ(engine::clock::Scale(), 1);
}

// The beam leaves the start downwards and must arrive downwards, with vertical and horizontal legs
// alternating: three legs end downwards, four would end sideways.
TEST_F(Mirrors, AnEvenNumberOfLegsIsRefused) {
  app.WriteScene("Even", R"(objects:
    - name: Grid
      with:
        ui.Rect:
        ui.Polyline:
        Rig: {file: flight/puzzles/mirrors/battery}
        QorStudio.ReflectionGrid:
          {m_Settings: {m_Width: 5, m_Height: 4, m_MapElements: 4}, m_MirrorBasePrefab: flight/puzzles/mirrors/mirror,
           m_Container: ., m_LineRenderer: ., m_Canvas: ., m_WireImage: ., m_BattaryAnimaiton: ., m_MirrorDatabase: []})");
  app.Restart();
  EXPECT_THAT([&] { app.Start("Even"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("must be odd")));
}

}  // namespace
