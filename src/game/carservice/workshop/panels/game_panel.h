#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/ui/rect.h"

namespace engine::ui {
class Button;
}

class PanelController;
class PanelItem;
class SnapScrollRect;

/// A sliding, scrolling strip of items. It finds them, its `PanelController` and its `SnapScrollRect` below itself.
/// No shipped scene places it.
class GamePanel final : public engine::Component {
 public:
  /// Items are only pressed, or they are dragged out.
  ENGINE_MEMBER_ENUM(Mode, int, touch, swipe);

  static void Describe(engine::Fields<GamePanel>& fields);

  const std::string& ID() const { return id; }
  void ShowPanel(Mode new_mode);
  /// Its items take no touch from now on.
  void HidePanel();

  engine::Event<PanelItem&> ItemPress, ItemUp, ItemTurnBack;

 private:
  void OnEnable() override;

  void Pressed(PanelItem& item);
  void Released(PanelItem& item) { ItemUp(item); }
  void Returned(PanelItem& item);
  void Used(PanelItem& item);
  void CloseGaps();
  void FitStrip(float width);

  std::string id;
  bool shift = false;  // closes the gap that a used item leaves
  engine::Ref<engine::ui::Button> button_1, button_2;
  engine::Ref<engine::Object> save;    // shown while the items shift
  engine::Ref<engine::Object> canvas;  // where dragged items go
  std::vector<engine::Ref<PanelItem>> panelItems;
  engine::Ref<PanelController> panelController;
  engine::Ref<SnapScrollRect> snapScrollRect;
  Mode mode = Mode::touch;
  engine::Ref<engine::ui::Rect> widthPanel;
  bool endCalculation = false;  // all items fit, and the strip keeps its width
};
