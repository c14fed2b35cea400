#pragma once

#include "engine/ui/control.h"

namespace Qor {

/// Base of a reaction to clicks on its object. It keeps quiet while a control there cannot be used.
class PointerClickBase : public engine::Component, public engine::ui::ClickTarget {
 public:
  /// Code that stands in for a finger passes `{}`.
  virtual void Click(const engine::ui::Pointer& eventData) = 0;

 protected:
  void OnWake() override { selectable = Get<engine::ui::Control>(); }
  void OnPointerClick(const engine::ui::Pointer& eventData) override {
    if (!selectable || selectable->IsInteractable()) Click(eventData);
  }

  engine::Ref<engine::ui::Control> selectable;
};

class PointerClickHandler final : public PointerClickBase {
 public:
  PointerClickHandler& OnClick(engine::Callback<const engine::ui::Pointer&> callback) {
    click += std::move(callback);
    return *this;
  }
  void Click(const engine::ui::Pointer& eventData) override { click(eventData); }

  engine::Event<const engine::ui::Pointer&> click;
};

}  // namespace Qor
