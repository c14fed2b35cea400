#pragma once

#include "engine/input/picking.h"
#include "engine/physics/collider.h"

namespace engine {

/// Tells `picking` which collider shows at a screen point, and calls the `PressListener`s. Internal to this module.
class Touches final : public Tracked, public HitSource {
 public:
  /// For the rest of the run.
  static void Start();

  std::optional<Ref<Object>> HitAt(Vec2 point) override;

 private:
  void FollowPointer();
  void Tell(std::string_view what, void (PressListener::*hook)()) const;

  Ref<Object> pressed_;
};

}  // namespace engine
