/*
 * Builds canvases, panels and controls in code from a few nested helpers: `AddObject` makes the
 * rect, `AddPlate` puts an image on it, and the functions for controls add their component and
 * caption. A window gets its root panel from the constructor, and `HandToPanel` then makes that
 * panel the owner of the window. Both other ways to make a canvas go through the first
 * `CreateCanvas`, which also sees to it that there is a router.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/ui/router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "framework/core/service_container.h"

namespace Qor {
namespace {

using namespace engine;
using RectRef = CanvasConstructor::RectRef;

// Takes channels from 0 to 255 and scales them to the range 0 to 1, so 190 becomes about 0.745.
constexpr Color Opaque(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

constexpr Color kControlColor = Opaque(190, 200, 200);
constexpr Color kOnColor = Opaque(150, 220, 160);
constexpr Color kOffColor = Opaque(215, 160, 160);
constexpr Color kListColor{0.8f, 0.8f, 0.8f, 0.3f};

struct WindowKeeper final : Component {
  std::unique_ptr<CanvasConstructor> window;
};

// Both vertical anchors are 1, so `height` is the whole height, while the width follows the
// parent. The pivot is on the upper edge and y grows upwards, hence the minus: a `height` of 40
// with `below_top` 100 fills the band from 100 to 140 below the parent's top.
RectRef AddAcrossTop(std::string name, Ref<Object> parent, float height, float below_top) {
  return CanvasConstructor::AddObject(std::move(name), parent, {0, 1, 1, 1}, {0, -below_top, 0, height}, 0.5f, 1);
}

Object& AddPlate(std::string name, Ref<Object> parent, Color color) {
  Object& object = CanvasConstructor::AddObject(std::move(name), parent)->GetObject();
  object.Add<ui::Image>()->color = color;
  return object;
}

// The `Vec2` arguments choose the overload that takes two anchors. Its height defaults to 0, so
// the caption covers exactly the control.
Ref<ui::Text> AddCaption(Object& control, std::string text) {
  const auto caption = CanvasConstructor::AddText(&control, Vec2{0, 0}, Vec2{1, 1});
  caption->text = std::move(text);
  return caption;
}

RectRef MakeRow(RectRef rect) {
  const auto row = rect->GetObject().Add<ui::Row>();
  row->spacing = 10;
  row->padding = Vec4{5};
  return rect;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // The flag is half as wide as the toggle: it spans 0 to 0.5 when on, and 0.5 to 1 when off.
  const float left = isOn ? 0 : 0.5f;
  background->GetRect().SetAnchors({left, 0}, {left + 0.5f, 1});
  background->color = isOn ? kOnColor : kOffColor;
  OnChangeEvent(*this, isOn);
}

// `baseObject` is read from `baseTran`, which works because `baseTran` is declared first in the
// class and so is initialised first. Keep that order.
CanvasConstructor::CanvasConstructor(std::string nameObj, RectRef canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect ? &canvasRect->GetObject() : nullptr)),
      baseObject(&baseTran->GetObject()) {
  baseTran->Fill();
}

// The service canvas must exist already, as its rect is fetched here.
CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()->Get<ui::Rect>()) {}

// Takes ownership of the window. The keeper is added first because `window` is empty once it has
// been moved from.
void CanvasConstructor::HandToPanel(std::unique_ptr<CanvasConstructor> window) {
  const auto keeper = window->baseObject->Add<WindowKeeper>();
  keeper->window = std::move(window);
}

Ref<ui::Canvas> CanvasConstructor::CreateCanvas(std::string name, ui::Space mode) {
  // Switched off until its space is set, or it would be fitted to the screen as an overlay.
  Object& object = AddObject(std::move(name), nullptr)->GetObject();
  object.SetActive(false);
  const auto canvas = object.Add<ui::Canvas>();
  canvas->space = mode;
  object.SetActive(true);
  CreateEventSystemIfNotExist();
  return canvas;
}

RectRef CanvasConstructor::CreateCanvas(std::string name, ui::Space mode, int sortingOrder) {
  const auto canvas = CreateCanvas(std::move(name), mode);
  canvas->order = sortingOrder;
  return &canvas->GetRect();
}

RectRef CanvasConstructor::CreateSimpleCanvas() {
  const RectRef rect = CreateCanvas("SimpleCanvas", ui::Space::Overlay, -500);
  rect->Get<ui::Canvas>()->SetReference({700, 700});
  return rect;
}

// Runs for each new canvas, but adds a router only when there is no current one, so a second
// canvas uses the first one's.
void CanvasConstructor::CreateEventSystemIfNotExist() {
  if (!ui::Router::Current()) Object::Create("EventSystem")->Add<ui::Router>();
}

RectRef CanvasConstructor::AddObject(std::string name, Parent parent) {
  return ui::Rect::Create(std::move(name), parent);
}

// The size is added to the span of the anchors. With left and right anchors of 0 and 1, a width of
// -20 makes the rect 20 narrower than its parent; with equal anchors, the width is the whole
// width.
RectRef CanvasConstructor::AddObject(std::string name, Parent parent, Vec4 anchor, Vec4 rect, float pivotX,
                                     float pivotY) {
  const RectRef made = AddObject(std::move(name), parent);
  made->SetPivot({pivotX, pivotY});
  made->SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
  made->SetAnchoredPosition({rect.x, rect.y});
  made->SetOwnSize({rect.z, rect.w});
  return made;
}

Ref<ui::Text> CanvasConstructor::AddText(Parent parent, Vec4 anchor, Vec4 rect, float pivotX, float pivotY) {
  const auto text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->GetObject().Add<ui::Text>();
  text->best_fit = true;
  text->color = kBlack;
  return text;
}

Ref<ui::Text> CanvasConstructor::AddText(Parent parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  return AddText(parent, Vec4{anchorMin, anchorMax}, Vec4{0, 0, 0, height});
}

// Has the same anchors and pivot as `AddAcrossTop`, so a label and a row given the same height and
// position line up.
Ref<ui::Text> CanvasConstructor::AddText(std::string label, Parent parent, float height, float positionY) {
  const auto text = AddText(parent, Vec4{0, 1, 1, 1}, Vec4{0, -positionY, 0, height}, 0.5f, 1);
  text->text = std::move(label);
  return text;
}

Ref<ui::Button> CanvasConstructor::AddButton(Parent parent, std::string label, Callback<> onClick) {
  Object& object = AddPlate("Button", parent, kControlColor);
  const auto button = object.Add<ui::Button>();
  AddCaption(object, std::move(label));
  button->on_click += std::move(onClick);
  return button;
}

Ref<ui::Toggle> CanvasConstructor::AddToggle(Parent parent, std::string label, bool isOn,
                                             Callback<ChangeToggle&, bool> onChange) {
  Object& object = AddPlate("Toggle", parent, kControlColor);
  const auto toggle = object.Add<ui::Toggle>();
  const auto holder = object.Add<ChangeToggle>();
  holder->toggle = toggle;
  holder->background = AddPlate("Flag", &object, kWhite).Get<ui::Image>();
  // With no size of its own, the flag fills just the span of the anchors that `OnChange` sets.
  holder->background->GetRect().SetOwnSize({});
  holder->label = AddCaption(object, std::move(label));

  toggle->SetFace(holder->background);
  // The first state is set before anything subscribes. `OnChange` is then called by hand, since
  // `SetOn` reports only changes and the flag must be placed in either state. The caller's
  // `onChange` is attached last, so it misses that call.
  toggle->SetOn(isOn);
  toggle->on_change += {holder, &ChangeToggle::OnChange};
  holder->OnChange(isOn);
  holder->OnChangeEvent += std::move(onChange);
  return toggle;
}

Ref<ui::InputField> CanvasConstructor::AddInputField(Parent parent) {
  Object& object = AddPlate("InputField", parent, kWhite);
  const auto field = object.Add<ui::InputField>();
  field->label = AddCaption(object, "");
  field->label->rich = false;
  return field;
}

RectRef CanvasConstructor::AddHorizontal(Parent parent, float height, float positionY) {
  return MakeRow(AddAcrossTop("Horizontal", parent, height, positionY));
}

// Sets no anchors, position or size, unlike the overload above; those stay as `AddObject` leaves
// them.
RectRef CanvasConstructor::AddHorizontal(Parent parent) { return MakeRow(AddObject("Horizontal", parent)); }

RectRef CanvasConstructor::AddVertical(Parent parent) {
  const RectRef rect = AddObject("Vertical", parent);
  rect->GetObject().Add<ui::Column>();
  return rect;
}

// `viewTran` is only an output, and whatever it held is overwritten.
RectRef CanvasConstructor::AddRectView(Parent parent, float contentHeight, RectRef& viewTran) {
  Object& object = AddPlate("RectView", parent, kListColor);
  viewTran = object.Get<ui::Rect>();
  viewTran->SetPivot({0.5f, 1});
  object.Add<ui::Mask>();
  const auto view = object.Add<ui::ScrollView>();
  view->horizontal = false;
  // The content hangs from the top edge of the view, so it starts out showing its beginning, and a
  // larger `contentHeight` extends it downwards.
  view->content = AddAcrossTop("Content", &object, contentHeight, 0);
  return view->content;
}

}  // namespace Qor
