/*
 * Builds the keypad's objects in code: a canvas at the root, a tray along its bottom edge, and a
 * row of keys in the tray. Clicking a key passes its character to the callback; the keypad itself
 * keeps no text. The caller gets the root and ends the keypad by destroying it.
 */
#include "engine/ui/keypad.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/polyline.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr int kOrder = 32767;
constexpr float kHeight = 132, kGap = 8;
constexpr Color kInk{0.23f, 0.16f, 0.29f, 1}, kPaper{1, 0.96f, 0.87f, 1};

void AddDigit(Ref<Object> key, char digit) {
  const Ref<Text> label = Object::Create("Label", key)->Add<Text>();
  label->text = digit;
  label->size = 56;
  label->bold = true;
  label->color = kInk;
}

void AddBackArrow(Ref<Object> key) {
  for (const auto& stroke : {std::vector<Vec2>{{-4, 20}, {-24, 0}, {-4, -20}}, std::vector<Vec2>{{-22, 0}, {26, 0}}}) {
    const Ref<Polyline> line = Object::Create("Arrow", key)->Add<Polyline>();
    line->points = stroke;
    line->color = kInk;
  }
}

void AddKey(Ref<Object> row, char code, const Callback<char>& on_key) {
  const Ref<Object> key = Object::Create(code == kEraseKey ? "Erase" : std::string{code}, row);
  key->Add<Image>()->color = kPaper;
  // The callback is copied into the listener, since the reference would not outlive OpenKeypad.
  key->Add<Button>()->on_click += {key, [on_key, code] { on_key(code); }};
  code == kEraseKey ? AddBackArrow(key) : AddDigit(key, code);
}

}  // namespace

Ref<Object> OpenKeypad(Callback<char> on_key) {
  const Ref<Object> keypad = Object::Create("Keypad");
  // A new canvas is an overlay, so it is already in front of canvases with a camera; the order
  // decides among overlays in its sorting layer.
  keypad->Add<Canvas>()->order = kOrder;

  const Ref<Object> keys = Object::Create("Keys", keypad);
  const Ref<Image> tray = keys->Add<Image>();
  tray->color = kInk;
  tray->GetRect().SetAnchors({0, 0}, {1, 0});
  tray->GetRect().SetPivot({0.5f, 0});
  tray->GetRect().SetOwnSize({0, kHeight});

  // As a control, the tray keeps the selection on the keypad when a finger lands between two keys.
  const Ref<Control> backing = keys->Add<Control>();
  // With no face set, a press on the tray would otherwise shrink and darken all the keys.
  backing->pressed_scale = 1;
  backing->pressed_tint = kWhite;

  const Ref<Row> row = keys->Add<Row>();
  row->spacing = kGap;
  row->padding = Vec4{kGap};
  // The closing \b is kEraseKey, which gets an arrow instead of a digit.
  for (const char code : std::string_view("1234567890\b")) AddKey(keys, code, on_key);
  row->Arrange();
  return keypad;
}

}  // namespace engine::ui
