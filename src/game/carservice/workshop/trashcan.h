#pragma once

#include "engine/scene/component.h"
#include "engine/tween/placement.h"

/// Slides in to take broken parts.
class Trashcan final : public engine::Component {
 public:
  static void Describe(engine::Fields<Trashcan>& fields) {
    fields.Required("VisiblePosition", &Trashcan::VisiblePosition);
    fields.Required("InvisiblePosition", &Trashcan::InvisiblePosition);
    fields.Add("speed", &Trashcan::speed);
  }

  void ShowTrashcan() { SlideTo(*VisiblePosition); }
  void HideTrashcan() { SlideTo(*InvisiblePosition); }

  /// Flies `part` to `position` and shrinks it there.
  static void Swallow(engine::Object& part, engine::Vec3 position, float last_scale) {
    constexpr float kSeconds = 1;
    engine::tween::MoveTo(part, position, kSeconds);
    engine::tween::ScaleTo(part, last_scale, kSeconds);
  }

 private:
  void SlideTo(const engine::Object& place) { engine::tween::MoveTo(this, place.Position(), speed).Linear(); }

  engine::Ref<engine::Object> VisiblePosition, InvisiblePosition;
  float speed = 0.5f;  // the seconds of a slide
};
