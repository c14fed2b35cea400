#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Something to be worked by a finger. It dips and darkens while pressed and is dimmed while it cannot be used.
/// Both are only drawn, in real time: the colours and scales of its objects stay free for others to animate.
class Control : public Element, public PressTarget {
 public:
  static void Describe(Fields<Control>& fields);

  /// Its own switch is on, and no group above forbids it.
  bool IsInteractable() const;
  /// Touches still stop at a control that is not interactable.
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// The one graphic that is tinted. With none set, all in and below its object are, and this gives its object's own.
  Ref<Graphic> Face() const { return face_ ? face_ : Get<Graphic>(); }
  void SetFace(Ref<Graphic> face) { face_ = face; }
  bool TintsFaceOnly() const { return bool{face_}; }

  /// What it is drawn with just now.
  Color Tint() const;
  float DrawnScale() const { return Mix(1.f, pressed_scale, depth_); }

  float pressed_scale = 0.92f;
  Color pressed_tint{0.86f, 0.86f, 0.86f, 1};
  Color disabled_tint{0.7f, 0.7f, 0.7f, 0.6f};

 protected:
  void OnDisable() override;
  void OnFrame() override;

 private:
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

  bool interactable_ = true;
  Ref<Graphic> face_;
  bool pressed_ = false;
  float depth_ = 0;  // 0 at rest, 1 fully pressed
};

class Button final : public Control, public ClickTarget {
 public:
  static void Describe(Fields<Button>& fields);

  Actions<> on_click;

 private:
  void OnPointerClick(const Pointer&) override;
};

}  // namespace engine::ui
