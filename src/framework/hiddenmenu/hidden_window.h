#pragma once

#include <string>

#include "engine/input/input.h"
#include "framework/hiddenmenu/hidden_information.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor {

/// The tester menu: facts about the build, a few fixed buttons, and what the modules add through
/// `HiddenMenuExtensions`. It builds itself over five frames. Make it with `CanvasConstructor::Make`.
class HiddenInformation::HiddenWindow final : public CanvasConstructor {
 public:
  static constexpr float rightScrollOffset = 25;
  static constexpr float singleControllLineHeight = 70;

  HiddenWindow(std::string backToSceneName, RectRef parent);

  /// Also on the back key.
  void CloseWindow();
  static void OpenRateAppURL();
  static void ToggleTestHelper(ChangeToggle& toggle, bool enabled);

 private:
  void OnKey(engine::Key key);
  engine::Routine Build();
  void AddMainContainer();
  void ShowProgress(float share, float content_height);

  // Each builds from `top` down, and answers with the height that it took.
  float AddInformation(float top);
  float AddControlLines(float top);

  void AddFixedControls(Parent row);

  std::string backToSceneName;
  float safeAreaTopOffset;
  RectRef mainContentTran;
  RectRef loadProgressRect;
};

}  // namespace Qor
