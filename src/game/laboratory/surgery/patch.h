#pragma once

#include "engine/input/gestures.h"
#include "engine/rig/rig.h"

namespace Deepmora {

/// Where the panel of patches and the tray wait, beyond the right edge of any screen.
inline constexpr float kOutOfViewX = 16;

/// The patch under the finger. Its rigs have a skin for each patch number: "0", "1" and so on.
class Patch final : public engine::Component {
 public:
  static void Describe(engine::Fields<Patch>& fields);

  /// Shows it at that local position, not yet held.
  void Init(int num, engine::Vec2 position);
  void Reset();
  /// Takes hold of it, if the gesture has picked it.
  void OnTouchStart(engine::Gesture& gesture);

  int GetNumber() const { return number_; }

  /// It follows the finger.
  bool press = false;

 private:
  void OnEnable() override;
  void OnTouchHeld(engine::Gesture& gesture);
  void OnTouchUp(engine::Gesture& gesture);

  engine::Vec3 returnPosition;
  engine::Ref<engine::Rig> slot_1, slot_2;
  int number_ = 0;
};

/// A place on the panel, out of which its patch is swiped to the left.
class ButtonOfPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<ButtonOfPanel>& fields);

  int Number() const { return number; }

 private:
  void OnEnable() override;
  void OnDrag(engine::Gesture& gesture);
  void OnDragEnd(engine::Gesture& gesture);

  int number = 0;
  int numVariant = 0;
  bool active = true;  // it answers once in each drag
};

/// A tray that offers a single patch.
/// No shipped scene places it.
class Tray final : public engine::Component {
 public:
  static void Describe(engine::Fields<Tray>& fields);

  void Init(int numSkin);
  /// Takes the patch back and slides away.
  void Reset();

 private:
  engine::Ref<Patch> patch;
  engine::Ref<engine::Object> button_Back;
  engine::Vec3 positionInTray;
};

}  // namespace Deepmora
