#pragma once

#include "engine/ui/pointer.h"

namespace Qor {

/// For a full-screen graphic: tells everybody when it comes and goes, and when it is tapped.
/// No shipped scene places it.
class CanvasBlocker : public engine::Component, public engine::ui::ClickTarget {
 public:
  static engine::Event<bool>& OnCanvasLocked();
  static engine::Event<>& OnClick();

 protected:
  void OnEnable() override { OnCanvasLocked()(true); }
  void OnDisable() override { OnCanvasLocked()(false); }
  void OnPointerClick(const engine::ui::Pointer&) override { OnClick()(); }
};

}  // namespace Qor
