#pragma once

#include "engine/input/input.h"
#include "framework/ui/dialogue_panel.h"

namespace Qor {

/// A dialogue panel that is open while the game is paused, and keeps the screen awake meanwhile.
/// Being disabled ends the pause.
class PausePanel : public DialoguePanel {
 public:
  static void Describe(engine::Fields<PausePanel>& fields);

  void ShowPannel(bool param, bool use_tween = true) override;
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnBlockerClick() override;

 private:
  void OnPause(bool pause);
  void OnKey(engine::Key key);
  void OnBackground(bool in_background);

  bool show_on_esc = true;
  /// When false, the game is still paused on returning from the background.
  bool ignore_application_pause = true;
  std::optional<int> defaultSleepTimeout;
};

}  // namespace Qor
