#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/carservice/workshop/panels/game_panel.h"

/// An image on a `GamePanel`. Dragged out, it stays where it is let go until a listener sends it back or uses it up.
/// No shipped scene places it.
class PanelItem final : public engine::Component, public engine::ui::PressTarget, public engine::ui::DragTarget {
 public:
  static void Describe(engine::Fields<PanelItem>& fields);

  /// `drag_parent` holds it while it is out.
  void Init(engine::Ref<engine::Object> drag_parent, GamePanel::Mode new_mode);
  void TurnBack();
  void TurnBackImmediately();
  /// It is used up.
  void Hide();
  void TurnOff(bool state) { turnOff = state; }

  const std::string& Info() const { return info; }
  /// It is not out.
  bool StatePosition() const { return statePosition; }
  engine::ui::Rect& CurrentRectTransform() const { return *engine::ui::Rect::Of(GetObject()); }

  engine::Event<PanelItem&> ItemPressEvent, ItemUpEvent, ItemTurnBack, ItemUsed;

 private:
  void OnEnable() override;
  void OnPointerDown(const engine::ui::Pointer&) override;
  void OnDrag(const engine::ui::Pointer& pointer) override;
  void OnPointerUp(const engine::ui::Pointer&) override;

  bool IsDraggable() const { return mode == GamePanel::Mode::swipe; }
  void Lift();
  void Resize(engine::Vec2 size);
  void ArriveHome();

  engine::Color pressModeColor;
  float speed = 0;  // of the way back, in units a second; 0 means the usual
  std::string info;
  bool changeSize = false;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::Object> content;  // its parent at home
  engine::Tween changeSizeTween, tween;
  bool itemPress = false;
  bool statePosition = true;
  bool turnOff = false;
  engine::Vec3 startPosition{};
  GamePanel::Mode mode = GamePanel::Mode::touch;
  engine::Vec2 sizeOnPanel{}, sizeOnFinger{};
};
