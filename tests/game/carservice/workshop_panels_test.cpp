/*
 * Tests a scrolling panel of workshop items: turning its pages, and taking an item out of the
 * strip. The scroll position runs from 0 to 1 and is compared with page steps. Dragging an item
 * out locks the paging until the item returns or is hidden, and hiding it makes the remaining
 * items close up. Every test opens the same panel with its own children.
 */
#include "engine/ui/control.h"
#include "game/carservice/workshop/panels/panel_item.h"
#include "game/carservice/workshop/panels/snap_scroll_rect.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using engine::Vec2;

class WorkshopPanelsTest : public CarFixture {
 protected:
  /// A panel below the screen, whose strip has these children and shows 400 of its 2000 pixels.
  void OpenPanel(std::string_view children) {
    Open(fmt::format(R"(
- {{name: Events, with: {{ui.Router: }}}}
- name: Canvas
  with: {{ui.Canvas: {{space: Camera}}}}
  children:
    - {{name: Arrow, at: [500, 0], with: {{ui.Image: , ui.Button: }}}}
    - name: Panel
      at: [0, -600]
      with:
        ui.Rect: {{size: [400, 200]}}
        ui.Image:
        ui.ScrollView: {{content: ./Strip, vertical: false, elasticity: 0.5}}
        SnapScrollRect:
        PanelController: {{panelRectTransform: ., Vertical: true, yInvisiblePosition: -600}}
        GamePanel: {{shift: true, button_1: ../Arrow}}
      children:
        - {{name: Strip, with: {{ui.Rect: {{anchor: Left, pivot: Left, size: [2000, 200]}}}}, children: [{}]}}
)",
                     children));
    // The panel starts below the screen, so the wait lets it slide in before a finger has to reach
    // it.
    panel = At("Canvas/Panel")->Get<GamePanel>();
    pages = panel->Get<SnapScrollRect>();
    panel->ShowPanel(GamePanel::Mode::swipe);
    app.Wait(0.6f);
  }

  // The text ends with a comma, so that several items can be joined into one list; the scene's
  // list accepts the comma after the last one.
  static std::string Item(std::string_view name, int x, int width) {
    return fmt::format(
        "{{name: {}, at: [{}, 0], with: {{ui.Rect: {{anchor: Left, size: [{}, 100]}}, ui.Image: , PanelItem: }}}},",
        name, x, width);
  }

  float Scroll() const { return panel->Get<engine::ui::ScrollView>()->Scroll().x; }

  engine::Ref<GamePanel> panel;
  engine::Ref<SnapScrollRect> pages;
};

TEST_F(WorkshopPanelsTest, AFlingMovesOnePageAndASlowDragFallsBack) {
  OpenPanel("{name: 1}, {name: 2}, {name: 3}, {name: 4}, {name: 5}");
  robot.Swipe("Panel", engine::Swipe::Left);
  app.Wait(3);
  // Five pages have four steps between them, so one page is a scroll of 0.25.
  EXPECT_NEAR(Scroll(), 0.25f, 0.001f);

  robot.Press("Panel");
  robot.MoveTo(play::InWorld{{-1.5f, 0}});
  // Holding still for a second takes the speed out of the drag, so the release is no fling and the
  // strip falls back to its page.
  app.Wait(1);
  robot.Release();
  app.Wait(3);
  EXPECT_NEAR(Scroll(), 0.25f, 0.001f);

  // A page beyond the last leads to the last one, and at once: the scroll is read without waiting.
  pages->SetPage(9);
  EXPECT_NEAR(Scroll(), 1, 0.001f);
}

TEST_F(WorkshopPanelsTest, AnEmptyPanelHasNoPageToGoTo) {
  OpenPanel("");
  pages->onPageChanged += Note<int>("changed");
  // With no children there is no page to turn to, so neither call may report a change.
  pages->NextPage();
  pages->SetPage(0);
  EXPECT_EQ(diary, "");
}

TEST_F(WorkshopPanelsTest, AnItemThatIsOutLocksThePagesUntilItIsBackOrUsed) {
  OpenPanel(Item("A", 80, 100) + Item("B", 260, 100) + Item("C", 500, 200) + Item("D", 900, 100));
  // Switching the panel off and on again must not double its subscriptions: the diary below
  // expects one "up" and one "back".
  panel->GetObject().SetActive(false);
  panel->GetObject().SetActive(true);
  panel->ItemUp += Note<PanelItem&>("up ");
  panel->ItemTurnBack += Note<PanelItem&>("back ");
  const auto item = robot.Find("B")->Get<PanelItem>();
  const Vec2 home = item->GetObject().XY();

  robot.Drag(item, play::InWorld{{1, 3}});
  EXPECT_THAT(item->GetObject().XY(), IsAt(1, 3));
  // Paging stays locked while the item is out, so that the strip does not move under the place it
  // returns to.
  EXPECT_FALSE(pages->isCanScroll);
  item->TurnBack();
  app.Wait(1);
  EXPECT_THAT(At("Canvas/Panel/Strip/B")->XY(), IsAt(home.x, home.y));
  EXPECT_TRUE(pages->isCanScroll);
  EXPECT_EQ(diary, "up back ");

  item->Hide();
  app.Wait(0.6f);
  // The items close up with gaps of 30: A ends at 130, so C with its width of 200 runs from 160 to
  // 360 and has its middle at 260. D runs from 390 to 490, and a last gap makes the strip 520
  // wide.
  EXPECT_EQ(At("Canvas/Panel/Strip/C")->LocalPosition().x, 260);
  EXPECT_EQ(At("Canvas/Panel/Strip/D")->LocalPosition().x, 440);
  EXPECT_EQ(At("Canvas/Panel/Strip")->Get<engine::ui::Rect>()->Size().x, 520);
  EXPECT_FALSE(At("Canvas/Arrow")->Get<engine::ui::Button>()->IsInteractable());
}

}  // namespace
