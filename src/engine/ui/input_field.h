#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// A line of text. While it is the selected object, a keypad along the bottom of the screen types digits into it.
class InputField final : public Control {
 public:
  InputField() { pressed_scale = 1; }

  static void Describe(Fields<InputField>& fields);

  const std::string& Value() const { return value_; }
  /// Raises `on_change` if that is a change.
  void SetValue(std::string value);

  /// Shows the value.
  Ref<Text> label;
  /// Shows a dot for each character.
  bool masked = false;
  /// It can be selected, but gets no keypad.
  bool read_only = false;
  Actions<const std::string&> on_change;

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  bool IsEdited() const;
  void CloseKeypad();
  void ReadKeyboard();
  void Type(char key);
  void Show(bool with_caret);

  std::string value_;
  Ref<Object> keypad_;
};

}  // namespace engine::ui
