#pragma once

#include "engine/input/gestures.h"
#include "engine/scene/actions.h"

namespace engine {

/// Lets a file bind operations to the start of any touch, wherever it is. They may take the `Gesture&`.
class TouchTrigger final : public Component {
 public:
  static void Describe(Fields<TouchTrigger>& fields) { fields.Add("on_touch", &TouchTrigger::on_touch_); }

 private:
  void OnEnable() override { Listen(gestures::OnTouchStart(), {this, &TouchTrigger::Raise}); }
  void Raise(Gesture& gesture) { on_touch_(gesture); }

  Actions<Gesture&> on_touch_;
};

}  // namespace engine
