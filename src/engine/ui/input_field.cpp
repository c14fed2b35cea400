/*
 * Edits a string while the field is selected. Late in each frame it checks the selection, opens or
 * destroys the keypad to match, reads the keyboard and rewrites the label. Keypad and keyboard
 * both go through Type and then SetValue, so listeners hear of either.
 */
#include "engine/ui/input_field.h"

#include <utility>

#include "engine/ui/keypad.h"
#include "engine/ui/router.h"

namespace engine::ui {
namespace {

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
  fields.Inherit<Control>();
  fields.Add("value", &InputField::value_);
  fields.Add("label", &InputField::label);
  fields.Add("masked", &InputField::masked);
  fields.Add("read_only", &InputField::read_only);
  fields.Add("on_change", &InputField::on_change);
}

void InputField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  on_change(value_);
}

void InputField::OnLateFrame() {
  const bool editing = IsEdited();
  if (!editing) CloseKeypad();
  if (editing && !keypad_) keypad_ = OpenKeypad({this, &InputField::Type});
  if (editing) ReadKeyboard();
  if (label) Show(editing);
}

void InputField::OnDisable() {
  Control::OnDisable();
  CloseKeypad();
}

bool InputField::IsEdited() const {
  const Ref<Router> router = Router::Current();
  const Ref<Object> selected = router ? router->Selected() : nullptr;
  if (!selected || read_only || !IsInteractable()) return false;
  // A press on the keypad moves the selection there, which must not end the editing.
  return selected == &GetObject() || (keypad_ && selected->IsWithin(*keypad_));
}

void InputField::CloseKeypad() {
  // The reference is emptied before the object is destroyed, so a second call does nothing.
  if (const Ref<Object> keypad = std::exchange(keypad_, {})) keypad->Destroy();
}

void InputField::ReadKeyboard() {
  for (const char key : input::TypedText()) {
    if (key >= '0' && key <= '9') Type(key);
  }
  if (input::WentDown(Key::Backspace)) Type(kEraseKey);
}

void InputField::Type(char key) {
  if (key != kEraseKey) return SetValue(value_ + key);
  const auto last = std::find_if(value_.rbegin(), value_.rend(), StartsCharacter);
  // The base of a reverse iterator is one past its element, so the cut falls just before the last
  // character's first byte. From the three bytes of "1é" both bytes of "é" go; an empty value
  // stays as it is.
  if (last != value_.rend()) SetValue({value_.begin(), last.base() - 1});
}

void InputField::Show(bool with_caret) {
  std::string& shown = label->text;
  shown = value_;
  if (masked) {
    shown.clear();
    for (auto count = std::ranges::count_if(value_, StartsCharacter); count > 0; --count) shown += "•";
  }
  if (with_caret) shown += '|';
}

}  // namespace engine::ui
