/*
 * Runs a strip of items: it passes their events on to its own listeners, holds the scrolling while
 * one is dragged out, and can close the gap that a used one leaves. `OnEnable` finds the parts
 * that `ShowPanel` and `HidePanel` rely on, so it has to come first. After that the items drive
 * everything: `Pressed` locks the scrolling, `Returned` and `Used` release it.
 */
#include "game/carservice/workshop/panels/game_panel.h"

#include <algorithm>

#include "engine/tween/placement.h"
#include "engine/ui/control.h"
#include "game/carservice/workshop/panels/panel_controller.h"
#include "game/carservice/workshop/panels/panel_item.h"
#include "game/carservice/workshop/panels/snap_scroll_rect.h"

namespace {

constexpr float kGap = 30;
constexpr float kVisibleWidth = 780;
constexpr float kShiftSeconds = 0.5f;
constexpr float kSaveSeconds = 0.6f;

}  // namespace

void GamePanel::Describe(engine::Fields<GamePanel>& fields) {
  fields.Add("id", &GamePanel::id);
  fields.Add("shift", &GamePanel::shift);
  fields.Add("button_1", &GamePanel::button_1);
  fields.Add("button_2", &GamePanel::button_2);
  fields.Add("save", &GamePanel::save);
  fields.Operation("ShowPanel", &GamePanel::ShowPanel);
  fields.Operation("HidePanel", &GamePanel::HidePanel);
}

void GamePanel::OnEnable() {
  panelItems = GetObject().GetAllInChildren<PanelItem>();
  // The strip is the parent of the first item. Without items it stays unset, but then no item
  // event can lead to `FitStrip` either.
  if (!panelItems.empty()) widthPanel = panelItems.front()->GetObject().Parent()->Get<engine::ui::Rect>();
  panelController = GetObject().GetInChildren<PanelController>();
  snapScrollRect = GetObject().GetInChildren<SnapScrollRect>();
  canvas = GetObject().Parent();
  for (const auto& item : panelItems) {
    Listen(item, &PanelItem::ItemUpEvent, {this, &GamePanel::Released});
    Listen(item, &PanelItem::ItemPressEvent, {this, &GamePanel::Pressed});
    Listen(item, &PanelItem::ItemTurnBack, {this, &GamePanel::Returned});
    Listen(item, &PanelItem::ItemUsed, {this, &GamePanel::Used});
  }
}

void GamePanel::ShowPanel(Mode new_mode) {
  mode = new_mode;
  // Items need the canvas and the mode before they are touched; until then they can only be
  // pressed.
  for (const auto& item : panelItems) item->Init(canvas, mode);
  panelController->ShowPanel();
}

void GamePanel::HidePanel() {
  for (const auto& item : panelItems) {
    if (item->GetObject().IsSwitchedOn()) item->TurnOff(true);
  }
  panelController->HidePanel();
}

void GamePanel::Pressed(PanelItem& item) {
  // In swipe mode the finger moves the item, so the strip must hold still.
  if (mode == Mode::swipe) snapScrollRect->isCanScroll = false;
  ItemPress(item);
}

void GamePanel::Returned(PanelItem& item) {
  ItemTurnBack(item);
  // An item marks itself as home before it raises this event, so it counts here. With two items
  // out, the first to return leaves the scrolling locked.
  if (std::ranges::all_of(panelItems, [](const auto& one) { return one->StatePosition(); })) {
    snapScrollRect->isCanScroll = true;
  }
}

void GamePanel::Used(PanelItem&) {
  snapScrollRect->isCanScroll = true;
  if (shift) CloseGaps();
}

// Packs the remaining items from the left; the used one is already switched off and is passed
// over. Widths of 100 and 200 give centres at 80 and 260, and a strip of 390.
void GamePanel::CloseGaps() {
  float edge = kGap;
  for (const auto& item : panelItems) {
    if (!item->GetObject().IsSwitchedOn()) continue;
    const float width = item->CurrentRectTransform().Size().x;
    engine::tween::LocalMoveXTo(item, edge + width / 2, kShiftSeconds);
    edge += width + kGap;
  }
  if (!endCalculation) FitStrip(edge);
  if (!save) return;
  save->SetActive(true);
  // Slightly longer than the shift of 0.5 s, so `save` stays until the items have arrived.
  engine::tween::AfterRealTime(kSaveSeconds, {this, [this] { save->SetActive(false); }});
}

void GamePanel::FitStrip(float width) {
  widthPanel->SetOwnSize({width, widthPanel->OwnSize().y});
  // A wider strip still needs scrolling. Once it fits, the buttons go dead and `endCalculation`
  // ends the resizing for good.
  if (width > kVisibleWidth) return;
  for (const auto& button : {button_1, button_2}) {
    if (button) button->SetInteractable(false);
  }
  endCalculation = true;
}
