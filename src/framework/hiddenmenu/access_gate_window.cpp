/*
 * Builds a small window with a masked input field and two buttons, and compares what was typed
 * with the password it was given. A match raises `OnSuccess` with the name of the scene to return
 * to; cancelling, by button or back key, loads that scene or, without a name, just removes the
 * window.
 */
#include "framework/hiddenmenu/access_gate_window.h"

#include "engine/ui/stack.h"
#include "framework/core/key_listener.h"
#include "framework/hiddenmenu/hidden_information.h"

namespace Qor::Utility {

AccessGateWindow::AccessGateWindow(std::string password, engine::Callback<const std::string&> on_success,
                                   std::string sceneOnCancel, bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()),
      targetValue(std::move(password)),
      returnToSceneOnCancel(std::move(sceneOnCancel)),
      destroyWindowOnSuccses(destroyWindowOnSuccses) {
  OnSuccess += std::move(on_success);

  baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
  baseObject->Add<engine::ui::Column>()->spacing = 10;
  passwordInput = AddInputField(baseObject);
  passwordInput->masked = true;
  AddButton(baseObject, "Enter", {this, &AccessGateWindow::CheckValidPassword});
  AddButton(baseObject, "Cancel", {this, &AccessGateWindow::CancelGate});
  KeyListener::AddKey(engine::Key::Back, {this, &AccessGateWindow::OnKey});
}

void AccessGateWindow::OnKey(engine::Key key) {
  if (key != engine::Key::Back) return;
  // Unsubscribed before the scene load begins, so a second press does not start another.
  KeyListener::OnKeyPressed() -= {this, &AccessGateWindow::OnKey};
  CancelGate();
}

void AccessGateWindow::CheckValidPassword() {
  // The empty password is ruled out before the comparison, since an untouched field would equal
  // it.
  if (!OnSuccess || targetValue.empty() || passwordInput->Value() != targetValue) return;
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
  if (returnToSceneOnCancel.empty()) return DestroyWindow();
  HiddenInformation::ReturnTo(returnToSceneOnCancel);
}

// The parent is the canvas made for this window, so it goes as well.
void AccessGateWindow::DestroyWindow() { baseObject->Parent()->Destroy(); }

}  // namespace Qor::Utility
