#pragma once

#include <string>

#include "engine/input/input.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::Utility {

/// Asks for a code of digits, on a canvas of its own. Make it with `CanvasConstructor::Make`.
class AccessGateWindow : public CanvasConstructor {
 public:
  /// An empty password admits nobody.
  AccessGateWindow(std::string password, engine::Callback<const std::string&> on_success, std::string sceneOnCancel,
                   bool destroyWindowOnSuccses);

  /// A wrong code gets no answer. The back key cancels, keypad and all.
  void CheckValidPassword();
  void CancelGate();
  void LoadFirstScene() { CancelGate(); }
  void DestroyWindow();

  /// With the scene to come back to.
  engine::Event<const std::string&> OnSuccess;

 private:
  void OnKey(engine::Key key);

  engine::Ref<engine::ui::InputField> passwordInput;
  std::string targetValue;
  std::string returnToSceneOnCancel;
  bool destroyWindowOnSuccses;
};

}  // namespace Qor::Utility
