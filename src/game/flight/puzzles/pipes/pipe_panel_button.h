#pragma once

#include "engine/core/run.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "game/flight/puzzles/pipes/pipe_grid.h"
#include "game/kit/finger.h"

namespace QorStudio {

/// Offers one type of pipe. Pressing it lays the pipe; it can be dragged too, but dropping it lays nothing.
class PipePanelButton final : public engine::Component, public engine::ui::DragTarget {
 public:
  static constexpr float kHintDelay = 5;  // seconds of real time

  /// The one that was picked up last.
  static inline engine::PerRun<engine::Ref<PipePanelButton>> activeButton;

  static void Describe(engine::Fields<PipePanelButton>& fields);
  /// After every press and every end of a drag.
  static engine::Event<>& OnPipePressed();
  /// Ends the drag of `activeButton` from outside.
  static void Reset();

  void Init(const Pipe& pipe, engine::Ref<PipeGrid> grid);
  Pipe::Type type() const { return type_; }

  void OnPointerDown();
  void OnDragStart(const engine::ui::Pointer&) override;
  void OnDrag(const engine::ui::Pointer&) override;
  void OnDragEnd(const engine::ui::Pointer&) override;

  /// Only if it is the right button.
  void ShowHelperDelayed(float delay = kHintDelay);
  void HideHelper();

 private:
  void OnDestroy() override { HideHelper(); }
  void RestartHelper();
  void ShowHelper();
  bool IsDragged() const { return m_Grid->IsDragging() && *activeButton == this; }
  void PutBack();

  Pipe::Type type_ = Pipe::Type::Plug_01;
  engine::Ref<PipeGrid> m_Grid;
  engine::Vec3 m_DragBeginPosition;
  engine::Ref<engine::Object> m_DragBeginParent;
  int m_DragBeginSiblingIndex = 0;
  engine::Tween helper;
  engine::Ref<Qor_Tutorials::Finger> finger;
};

}  // namespace QorStudio
