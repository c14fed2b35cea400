#pragma once

#include "engine/scene/component.h"

namespace Qor {

/// Destroys its object a while after an event list has called `OnStart`.
/// No shipped scene places it.
class DestroyWithDelay final : public engine::Component {
 public:
  static void Describe(engine::Fields<DestroyWithDelay>& fields) {
    fields.Add("seconds", &DestroyWithDelay::seconds);
    fields.Operation("OnStart", &DestroyWithDelay::OnStart);
  }

  void OnStart() { GetObject().DestroyAfter(seconds); }

 private:
  float seconds = 3;
};

}  // namespace Qor
