#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "game/carservice/tools/sprite_touch_handler.h"

/// A tray of tools that slides in and out. The tools are not its children: they slide beside it, and one may stay
/// behind.
class Panel final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(Direction, int, vertical, horizontal);

  static void Describe(engine::Fields<Panel>& fields);

  /// Switching the tools' drag on again is left to whoever hears `ShowPanelEvent`.
  void ShowPanel(std::string_view notShowDetail = {});
  /// No tool can be dragged from now on.
  void HidePanel(std::string_view notHideDetail = {});
  /// The empty name means all.
  void ReturnItemOnPanel(std::string_view itemName);

  std::vector<engine::Ref<SpriteTouchHandler>> panelItems;
  /// Raised on arrival.
  engine::Event<> ShowPanelEvent, HidePanelEvent;

 private:
  void OnFirstFrame() override { GetObject().SetPosition(hidePosition->Position()); }
  engine::Tween SlideTo(engine::Vec3 place, std::string_view left_behind);

  Direction direction = Direction::vertical;
  engine::Ref<engine::Object> hidePosition, showPosition;
  float speed = 10;  // units a second
};
