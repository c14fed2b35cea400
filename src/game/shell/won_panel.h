#pragma once

#include <string>
#include <vector>

#include "game/shell/popup_window.h"
#include "game/shell/scenes_fwd.h"

/// The stars at the end of a game. A scene gets one from the template "shell/won-panel".
class WonPanel final : public PopupWindow {
 public:
  static inline engine::StaticRef<WonPanel> instance;

  static void Describe(engine::Fields<WonPanel>& fields);

  /// Shows `count` stars, no more than the panel has. Next then unlocks a level and opens `nextScene`, once.
  static void Open(int count, Qor::Scenes nextScene);
  /// Keys are ignored while this holds, since only Next counts the win.
  static bool IsOpen() { return instance && instance->isOpened(); }

 private:
  void OnWake() override;

  void BindNext(Qor::Scenes nextScene);
  void ShowStars(int count);

  engine::Ref<engine::ui::Button> nextButton;
  std::vector<engine::Ref<engine::Object>> m_StarObjects;
  std::string soundName = "StarRecieve";
};
