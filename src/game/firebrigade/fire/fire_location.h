#pragma once

#include "game/firebrigade/base_controller.h"

/// The rescue from the burning houses.
class FireLocation final : public BaseController {
 public:
  static inline engine::StaticRef<FireLocation> Instance;

  void Finish() {}

 private:
  void OnWake() override { Instance = this; }
};
