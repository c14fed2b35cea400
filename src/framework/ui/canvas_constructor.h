#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Qor {

/// Builds plain UI in code, for what must exist without a template. A window derives from it to get a root panel.
/// An empty parent means the top of the active scene.
class CanvasConstructor : public engine::Tracked {
 public:
  using Parent = engine::Ref<engine::Object>;
  using RectRef = engine::Ref<engine::ui::Rect>;

  /// The look of a toggle made by `AddToggle`, on that toggle's object.
  class ChangeToggle final : public engine::Component {
   public:
    /// Moves and colours the flag, and raises the event.
    void OnChange(bool isOn);

    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Event<ChangeToggle&, bool> OnChangeEvent;
  };

  /// Makes a root panel that fills the canvas.
  CanvasConstructor(std::string nameObj, RectRef canvasRect);
  /// The same on the service canvas.
  explicit CanvasConstructor(std::string nameObj);

  /// Makes a window that lives for as long as its root panel, so that it can own its controls' callbacks.
  template <std::derived_from<CanvasConstructor> Window, class... Args>
  static engine::Ref<Window> Make(Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    const engine::Ref<Window> made = window.get();
    HandToPanel(std::move(window));
    return made;
  }

  static engine::Ref<engine::ui::Canvas> CreateCanvas(std::string name, engine::ui::Space mode);
  static RectRef CreateCanvas(std::string name, engine::ui::Space mode, int sortingOrder);
  /// An overlay of at least 700 by 700, beneath the other overlays.
  static RectRef CreateSimpleCanvas();
  static void CreateEventSystemIfNotExist();

  // `anchor` is {left, bottom, right, top} in shares of the parent. `rect` is {x, y, width, height}: the anchored
  // position, and the size that is added to the span of the anchors.

  static RectRef AddObject(std::string name, Parent parent);
  static RectRef AddObject(std::string name, Parent parent, engine::Vec4 anchor, engine::Vec4 rect, float pivotX = 0.5f,
                           float pivotY = 0.5f);

  /// Black, centred, and shrunk to fit.
  static engine::Ref<engine::ui::Text> AddText(Parent parent, engine::Vec4 anchor, engine::Vec4 rect,
                                               float pivotX = 0.5f, float pivotY = 0.5f);
  static engine::Ref<engine::ui::Text> AddText(Parent parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                                               float height = 0);
  /// Right across the parent, `positionY` below its top.
  static engine::Ref<engine::ui::Text> AddText(std::string label, Parent parent, float height, float positionY);

  static engine::Ref<engine::ui::Button> AddButton(Parent parent, std::string label, engine::Callback<> onClick);
  /// `onChange` is not called for the first state.
  static engine::Ref<engine::ui::Toggle> AddToggle(Parent parent, std::string label, bool isOn,
                                                   engine::Callback<ChangeToggle&, bool> onChange);
  static engine::Ref<engine::ui::InputField> AddInputField(Parent parent);

  /// A row right across the parent, `positionY` below its top.
  static RectRef AddHorizontal(Parent parent, float height, float positionY);
  static RectRef AddHorizontal(Parent parent);
  static RectRef AddVertical(Parent parent);
  /// A list that scrolls up and down. Answers with its content; `viewTran` gets the window onto that.
  static RectRef AddRectView(Parent parent, float contentHeight, RectRef& viewTran);

  const RectRef baseTran;
  const engine::Ref<engine::Object> baseObject;

 private:
  static void HandToPanel(std::unique_ptr<CanvasConstructor> window);
};

}  // namespace Qor
