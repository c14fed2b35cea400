/*
 * Slides a panel between its shown and hidden places with a linear tween. Showing and hiding both
 * go through `Slide`, which builds a target for each direction that is set, and `MovePanel`, which
 * starts the tween and hands it the callback.
 */
#include "game/carservice/workshop/panels/panel_controller.h"

#include "engine/core/log.h"
#include "engine/tween/looks.h"

namespace {

constexpr float kUsualSeconds = 0.5f;

}  // namespace

void PanelController::Describe(engine::Fields<PanelController>& fields) {
  fields.Add("Horizontal", &PanelController::Horizontal);
  fields.Add("Vertical", &PanelController::Vertical);
  fields.Required("panelRectTransform", &PanelController::panelRectTransform);
  fields.Add("xInvisiblePosition", &PanelController::xInvisiblePosition);
  fields.Add("xVisiblePosition", &PanelController::xVisiblePosition);
  fields.Add("yInvisiblePosition", &PanelController::yInvisiblePosition);
  fields.Add("yVisiblePosition", &PanelController::yVisiblePosition);
  fields.Add("second", &PanelController::second);
  fields.Operation("PanelButtonPress", &PanelController::PanelButtonPress);
}

void PanelController::Slide(engine::Vec2 to, const MyDelegate& callback) {
  // Supplies the coordinate that does not slide: with this object at (300, 40), a horizontal slide
  // to x = 0 aims at (0, 40).
  const engine::Vec3 here = GetObject().LocalPosition();
  if (Horizontal) MovePanel({to.x, here.y}, callback);
  if (Vertical) MovePanel({here.x, to.y}, callback);
}

void PanelController::MovePanel(engine::Vec2 target, const MyDelegate& callback) {
  engine::log::Info("MovePanel(({}, {}))", target.x, target.y);
  // The replacement is stored, so later slides use it too.
  if (second == 0) second = kUsualSeconds;
  // Kept so that `OnDestroy` can kill a slide that is still running.
  tween = engine::tween::AnchoredMoveTo(panelRectTransform, target, second).Linear().OnComplete(callback);
}

void PanelController::NoMethod() { engine::log::Info("no method"); }
