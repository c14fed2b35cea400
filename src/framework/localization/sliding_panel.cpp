/*
 * Slides the language menu in and out, turns its arrow object along with it and brings the current
 * language into view. `Init` gathers the toggles and sets the starting state, and `ShowMenu` then
 * flips that state and starts the motions. The order of the toggles decides how far the list
 * scrolls.
 */
#include "framework/localization/sliding_panel.h"

#include <algorithm>

#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/localization/languages.h"
#include "framework/ui/do_smooth_instruction.h"

namespace Qor::Localization {

using namespace engine;

void SlidingPanel::Describe(Fields<SlidingPanel>& fields) {
  fields.Add("default_hidden", &SlidingPanel::default_hidden);
  fields.Add("Rotator", &SlidingPanel::Rotator);
  fields.Add("scroller", &SlidingPanel::scroller);
  fields.Add("slide_direction", &SlidingPanel::slide_direction);
  fields.Add("sliderDeuration", &SlidingPanel::sliderDeuration);
  fields.Operation("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnWake() {
  // A scroll view that was set in the fields is kept.
  if (!scroller) scroller = GetObject().GetInChildren<ui::ScrollView>();
}

void SlidingPanel::Init() {
  if (scroller) {
    // Collected once, so toggles created later are not scrolled to.
    children = scroller->content->GetObject().GetAllInChildren<LangToggle>();
  } else {
    QorDebugExtensions::Warning(QorDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Rotator->SetLocalAngles({});
  isMoving = false;
  sliderShown = !default_hidden;
  // The local origin is the hidden place. A panel that starts out shown stays where it was put.
  if (default_hidden) GetObject().SetLocalPosition({});
}

void SlidingPanel::ShowMenu() {
  // Stops the motion under way, which would otherwise compete with the new one. The new one starts
  // from the present angle and position, so turning back midway causes no jump.
  if (isMoving) StopRoutines();
  sliderShown = !sliderShown;
  if (sliderShown) ScrollToCurrentLanguage();
  isMoving = true;

  const Callback<> stop{this, &SlidingPanel::OnStopMove};
  if (Rotator) {
    const Callback<float> turn{Rotator, &Object::SetLocalAngle};
    Start(DoSmoothInstruction(Rotator->LocalAngle(), sliderShown ? 180.f : 0.f, sliderDeuration, turn)
              .OnComplete(stop)
              .Run());
  }
  const Callback<Vec3> move{&GetObject(), &Object::SetLocalPosition};
  Start(DoSmoothInstruction(GetObject().LocalPosition(), {GetSlidingTarget(sliderShown), 0}, sliderDeuration, move)
            .OnComplete(stop)
            .Run());
}

void SlidingPanel::ScrollToCurrentLanguage() {
  const Languages::Language current = Languages::GetLanguage();
  const auto found = std::ranges::find_if(children, [&](auto& toggle) { return toggle && toggle->lang == current; });
  // With no toggle for the language, the list stays where it is.
  if (found == children.end()) return;
  const float pos = GetScrollPos(static_cast<int>(found - children.begin()));
  NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
}

// A panel 300 wide and 400 high with direction (0, 1) goes to (0, 400) when shown, and back to (0,
// 0) when hidden.
Vec2 SlidingPanel::GetSlidingTarget(bool show) const { return show ? GetRect().Size() * slide_direction : Vec2{}; }

float SlidingPanel::GetScrollPos(int active_item) const {
  // The second of five toggles has index 1 and gives 1 / 4 = 0.25. A single toggle would mean
  // dividing by zero, hence the fixed 1.
  return children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (scroller->vertical) {
    // The vertical position runs the other way: the first toggle gives 1, the last 0, and 0.25
    // becomes 0.75. Vertical wins if both directions are on.
    scroller->SetScrollY(1 - pos);
  } else if (scroller->horizontal) {
    scroller->SetScrollX(pos);
  }
}

}  // namespace Qor::Localization
