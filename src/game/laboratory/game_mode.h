#pragma once

#include "engine/scene/component.h"
#include "game/laboratory/buffer.h"
#include "game/shell/scenes_fwd.h"

/// A choice of difficulty, for a button to call.
/// No shipped scene places it.
class GameMode final : public engine::Component {
 public:
  static void Describe(engine::Fields<GameMode>& fields);

  /// `easy` until a choice has been made in this run.
  static EnumeratorsType::GameMode Chosen();

  void GoToScene();

 private:
  Qor::Scenes target{};
  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;
};
