#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "game/flight/puzzles/pipes/pipe_base.h"

namespace QorStudio {

class PipePanelButton;

/// A random network on its object's rectangle: a main line from the border to the bottom right corner, with branches.
/// The player fills its cells in order, from a panel of buttons.
class PipeGrid : public engine::Component {
 public:
  struct Settings {
    static void Describe(engine::Fields<Settings>& fields);

    int width = 0, height = 0;
    int rootsCount = 0;
    /// The steps of a branch's walk. The branch is one cell shorter.
    int rootsLength = 5;
  };
  using PipesLink = SlotLink<PipeBase>;
  using Slots = std::vector<CellSlot>;
  /// A rotation position for each cell of the network.
  using Rotations = std::map<CellSlot, int>;

  static void Describe(engine::Fields<PipeGrid>& fields);

  /// Replaces the network and the buttons. The grid must have woken.
  void Build();
  void EnabePipesPanel() { m_PipeButtonsPanel->SetActive(true); }
  void DisablePipesPanel() { m_PipeButtonsPanel->SetActive(false); }
  const Pipe& GetPipe(Pipe::Type type) const { return m_PipesDatabase[m_PipesLink.at(type)]; }
  engine::Ref<engine::ui::Canvas> canvas() const { return m_Canvas; }
  /// In the order in which they are filled: the start, the main line, each branch, the end.
  const Slots& mapLine() const { return m_MapLine; }
  const PipesLink& pipes() const { return m_MapLineLink; }
  int GetNeighborsCount(CellSlot slot) const { return m_MapLineLink[slot]->neighborsCount(); }

  /// The cell to fill next.
  PipeBase& SelectedPipe() const { return *m_MapLineLink[m_MapLine.at(static_cast<std::size_t>(m_SelectedPipeId))]; }
  /// Whether the selected cell wants that type. A grid that is won wants none.
  bool CheckPipeType(Pipe::Type pipeType) const { return !won_ && SelectedPipe().currentPipe().type == pipeType; }
  void TryPlacePipe(Pipe::Type pipeType);
  /// Wins, once, when every cell is finished.
  void Check();
  bool IsWon() const { return won_; }

  const Rotations& MapResult() const { return map_result_; }
  Rotations GetCurrentResult() const;
  void SetPipesRandomRotation();
  void Solve();

  /// In the top row or the left column.
  CellSlot GetRandomBorderSlot(std::optional<CellSlot> ignoredSlot = {}) const;
  CellSlot GetRandomBorderSlot(int positionX) const;

  bool IsActive = false;
  /// What the button that is being dragged shows.
  std::optional<Pipe::Type> DraggingPipe;
  bool IsDragging() const { return DraggingPipe.has_value(); }

 protected:
  virtual void Won();

 private:
  void OnLoaded() override;
  void OnWake() override;
  void InitPipes();
  void InitValues();
  void SelectPipe(int id);

  Slots NeighborSlots(CellSlot slot) const;
  Slots GetPath(CellSlot startSlot, CellSlot targetSlot) const;
  Slots GetRoots(const Slots& baseRoots) const;
  Slots WalkFrom(CellSlot origin) const;
  void AddCells(const Slots& slots, PipeBase::PlaceType type);
  void LinkNeighbors();
  void ClearRootNeighbors(const Slots& branch);
  void SetCapPoint(PipeBase& cap, CellSlot slot);
  void SetPipes(const Slots& slots);
  Rotations GetSolvedResult() const;
  void InitPipesPanel();
  void AddButton(Pipe::Type type);

  engine::Ref<engine::Object> m_MapContainer;
  engine::Ref<PipeBase> m_MapPrefab;
  engine::Ref<PipeBase> m_MapCapPrefab;  // drawn opening upwards
  Settings m_Settings;
  std::vector<Pipe> m_PipesDatabase;
  engine::Ref<engine::Object> m_PipeButtonsPanel;
  engine::Ref<PipePanelButton> m_PipeButtonPrefab;
  engine::Ref<engine::ui::Canvas> m_Canvas;
  bool m_IsStartRandom = false;
  engine::Actions<> on_won;

  std::map<Pipe::Type, std::size_t> m_PipesLink;
  Slots m_MapLine;
  PipesLink m_MapLineLink;
  Rotations map_result_;
  std::array<engine::Ref<PipeBase>, 2> m_CapObjects;
  CellLayout layout_;
  int m_SelectedPipeId = -1;
  bool won_ = false;
};

}  // namespace QorStudio
