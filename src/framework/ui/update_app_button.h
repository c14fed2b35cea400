#pragma once

#include "engine/scene/component.h"

namespace Qor {

/// Retired: a scene that still has one never shows it.
/// No shipped scene places it.
class UpdateAppButton final : public engine::Component {
  void OnWake() override { GetObject().SetActive(false); }
};

}  // namespace Qor
