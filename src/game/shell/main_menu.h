#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rig;
}

/// Starts the music and brings the logo in.
class MainMenu final : public engine::Component {
 public:
  static void Describe(engine::Fields<MainMenu>& fields);

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Rig> logo;
};
