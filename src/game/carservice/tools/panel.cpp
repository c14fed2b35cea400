/*
 * Slides the tray between two marker objects and moves its tools along with it, one tween for
 * each. The events hang on the tray's own tween, so they tell of its arrival and not of the
 * tools'.
 */
#include "game/carservice/tools/panel.h"

#include "engine/tween/placement.h"

namespace tween = engine::tween;

void Panel::Describe(engine::Fields<Panel>& fields) {
  fields.Add("direction", &Panel::direction);
  fields.Required("hidePosition", &Panel::hidePosition);
  fields.Required("showPosition", &Panel::showPosition);
  fields.Add("speed", &Panel::speed);
  fields.Add("panelItems", &Panel::panelItems);
}

void Panel::ShowPanel(std::string_view notShowDetail) {
  SlideTo(showPosition->Position(), notShowDetail).OnComplete(this, [this] { ShowPanelEvent(); });
}

void Panel::HidePanel(std::string_view notHideDetail) {
  // Drag goes off before the slide, or a held tool would be set back under the finger while its
  // tween moves it.
  for (const auto& item : panelItems) item->SwitchDrag(false);
  SlideTo(hidePosition->Position(), notHideDetail).OnComplete(this, [this] { HidePanelEvent(); });
}

engine::Tween Panel::SlideTo(engine::Vec3 place, std::string_view left_behind) {
  for (const auto& item : panelItems) {
    if (item->Name() == left_behind) continue;
    // A tool moves along the tray's axis and keeps its other coordinate.
    const bool vertical = direction == Direction::vertical;
    (vertical ? tween::MoveYTo(item, place.y, speed) : tween::MoveXTo(item, place.x, speed)).BySpeed();
  }
  return tween::MoveTo(this, place, speed).BySpeed();
}

void Panel::ReturnItemOnPanel(std::string_view itemName) {
  for (const auto& item : panelItems) {
    // A name that matches no tool does nothing; of two alike, the first goes home.
    if (itemName.empty()) {
      item->TurnBack();
    } else if (item->Name() == itemName) {
      return item->TurnBack();
    }
  }
}
