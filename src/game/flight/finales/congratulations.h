#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/actions.h"

namespace Skyvarro::QorStudio {

/// The closing show of every finale.
class Congratulations final : public engine::Component {
 public:
  /// The latest to wake: a later one takes over from an earlier that still lives.
  static inline engine::PerRun<engine::Ref<Congratulations>> instance;

  static void Describe(engine::Fields<Congratulations>& fields);

  /// Calls back when the character has risen.
  static void Show(engine::Callback<> callback = {});
  /// The show, a word of praise, one more level unlocked, and back to the map.
  static void EndFinale();

 private:
  void OnWake() override { *instance = this; }

  void Begin(engine::Callback<> callback);
  void Praise();
  void Leave();

  engine::Ref<engine::Object> m_Container;
  engine::Ref<engine::Rig> m_Animation;
  std::vector<engine::Ref<engine::Particles>> m_Particles;
  engine::Actions<> on_show_;  // lets the scene's onlookers join in
};

}  // namespace Skyvarro::QorStudio
