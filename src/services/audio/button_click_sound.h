#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Qor {

/// Answers a click on its object with the settings' click sound and a short buzz, also while the game is paused.
class ButtonClickSound final : public engine::Component, public engine::ui::ClickTarget {
 public:
  static void Describe(engine::Fields<ButtonClickSound>& fields);

  void Play();

 private:
  void OnPointerClick(const engine::ui::Pointer&) override { Play(); }
};

}  // namespace Qor
