#pragma once

#include "engine/rig/rig.h"
#include "engine/scene/actions.h"
#include "engine/ui/polyline.h"
#include "game/flight/puzzles/mirrors/mirror_base.h"
#include "game/flight/puzzles/mirrors/mirror_layout.h"

namespace QorStudio {

/// Mirrors on its object's rectangle, to be turned until the beam from the top row falls into the receiver.
class ReflectionGrid final : public engine::Component {
 public:
  struct Settings {
    static void Describe(engine::Fields<Settings>& fields);

    int width = 0, height = 0;
    /// The straight legs of the beam: an odd number, one more than there are mirrors.
    int mapElements = 0;
  };
  using MirrorLink = SlotLink<MirrorBase>;

  static void Describe(engine::Fields<ReflectionGrid>& fields);

  /// Replaces the layout. The grid must have woken.
  void Build();
  void Solve();
  /// Anew, from the source.
  void TraceBeam() { mirrors_[m_MirrorElements.front().slot]->InitLight(); }
  /// The beam has reached the receiver, travelling that way.
  void Check(Direction outgoingDirection);
  bool IsWon() const { return won_; }

  // The beam's points are in the container's space.
  void AddLine(engine::Vec2 position) { m_LineRenderer->points.push_back(position); }
  void AddLines(const std::vector<engine::Vec2>& points);
  void ClearLine() { m_LineRenderer->points.clear(); }

  /// From the source to the receiver.
  const std::vector<MirrorElement>& elements() const { return m_MirrorElements; }
  const MirrorLink& mirrorsLink() const { return mirrors_; }
  engine::Ref<engine::ui::Rect> canvas() const { return m_Canvas; }

  bool isActive = false;

 private:
  void OnLoaded() override;
  void OnWake() override;
  void RemoveMirrors();
  void AddMirror(const MirrorElement& element, Mirror::Type type);
  void Won();

  engine::Ref<MirrorBase> m_MirrorBasePrefab;
  engine::Ref<engine::Object> m_Container;
  Settings m_Settings;
  engine::Ref<engine::Object> m_WireImage;  // is moved onto the receiver
  engine::Ref<engine::Rig> m_BattaryAnimaiton;
  std::vector<Mirror> m_MirrorDatabase;
  engine::Ref<engine::ui::Polyline> m_LineRenderer;
  engine::Ref<engine::ui::Rect> m_Canvas;  // its size is how far a stray beam goes
  engine::Actions<> on_won;

  std::vector<MirrorElement> m_MirrorElements;
  MirrorLink mirrors_;
  CellLayout layout_;
  bool won_ = false;
};

}  // namespace QorStudio
