#pragma once

#include "framework/core/pause_manager.h"
#include "framework/ui/button_click_handler.h"

namespace Qor {

class PauseButton final : public ButtonClickHandler {
 public:
  static void Describe(engine::Fields<PauseButton>& fields) {
    fields.Inherit<ButtonClickHandler>();
    fields.Add("pause", &PauseButton::pause);
  }

 private:
  void OnButtonClick() override { PauseManager::SetPause(pause); }

  bool pause = false;  // false makes it a button that resumes
};

/// No shipped scene places it.
class PauseToggleButton final : public ButtonClickHandler {
 private:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Qor
