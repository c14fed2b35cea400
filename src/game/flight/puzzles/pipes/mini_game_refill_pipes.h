#pragma once

#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "game/flight/puzzles/pipes/pipe_grid.h"

namespace QorStudio {

/// The pipe puzzle: the camera goes from the aircraft to the pipes, and when they are laid, after the car.
/// It must come after its grid in the scene.
class MiniGameRefillPipes final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameRefillPipes> instance;

  static void Describe(engine::Fields<MiniGameRefillPipes>& fields);

  void Open() { ShowPanel(); }
  void ShowPanel();
  /// The ending, up to the popup.
  void HidePanel();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void BreakHose();
  void DriveOff();

  engine::Ref<PipeGrid> m_PipesGrid;
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::Object> m_PipesCenterTransform;
  engine::Ref<engine::Object> m_CarCenterTransform;
  engine::Ref<engine::Object> m_LeftBehind;  // at the car, a wide screen's left edge stops no further left than this
  engine::Ref<engine::Rig> m_HoseAnimation;
  engine::Ref<engine::Object> m_Waypoint;  // where the camera stops; the car goes twice as far
  engine::Ref<engine::Rig> m_CarAnimation;
  std::vector<engine::Ref<engine::Object>> m_Planes;
  engine::Ref<engine::Object> m_StartPosition;
};

}  // namespace QorStudio
