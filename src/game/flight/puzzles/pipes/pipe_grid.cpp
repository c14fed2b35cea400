/*
 * Generates a pipe network, offers its pipes as buttons and checks them as they are laid in order.
 * `Build` makes a main line between two border cells, grows branches from it, links the cells, and
 * derives each pipe from the sides that ended up linked. In play, `TryPlacePipe` lays the selected
 * cell and moves on along `m_MapLine`, whose order is the order of filling. The rotation functions
 * at the end compare the cells with the solution that `Build` recorded.
 */
#include "game/flight/puzzles/pipes/pipe_grid.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/scene/templates.h"
#include "framework/core/utils.h"
#include "game/flight/custom_extensions.h"
#include "game/flight/puzzles/pipes/mini_game_refill_pipes.h"
#include "game/flight/puzzles/pipes/pipe_panel_button.h"

namespace QorStudio {
namespace {

using engine::Ref;
using engine::ui::Rect;
using PlaceType = PipeBase::PlaceType;

constexpr std::size_t kFewestButtons = 5;

bool Has(const auto& list, auto value) { return std::ranges::find(list, value) != list.end(); }

/// Nothing blocks the main line, so this is the length of the shortest way.
int StepsBetween(CellSlot a, CellSlot b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The sides must not be empty: no type joins none, and the result of the search is used unchecked.
Pipe::Type TypeJoining(Direction sides) {
  const auto types = engine::ValuesOf<Pipe::Type>();
  return *std::ranges::find(types, sides, &Pipe::SidesOf);
}

void DestroyChildren(const engine::Object& parent) {
  for (const Ref<engine::Object>& child : parent.Children()) child->Destroy();
}

}  // namespace

void PipeGrid::Settings::Describe(engine::Fields<Settings>& fields) {
  fields.Add("m_Width", &Settings::width);
  fields.Add("m_Height", &Settings::height);
  fields.Add("m_RootsCount", &Settings::rootsCount);
  fields.Add("m_RootsLength", &Settings::rootsLength);
}

void PipeGrid::Describe(engine::Fields<PipeGrid>& fields) {
  fields.Required("m_MapContainer", &PipeGrid::m_MapContainer);
  fields.Required("m_MapPrefab", &PipeGrid::m_MapPrefab);
  fields.Required("m_MapCapPrefab", &PipeGrid::m_MapCapPrefab);
  fields.Required("m_Settings", &PipeGrid::m_Settings);
  fields.Required("m_PipesDatabase", &PipeGrid::m_PipesDatabase);
  fields.Required("m_PipeButtonsPanel", &PipeGrid::m_PipeButtonsPanel);
  fields.Required("m_PipeButtonPrefab", &PipeGrid::m_PipeButtonPrefab);
  fields.Required("m_Canvas", &PipeGrid::m_Canvas);
  fields.Add("m_IsStartRandom", &PipeGrid::m_IsStartRandom);
  fields.Add("on_won", &PipeGrid::on_won);
}

void PipeGrid::OnLoaded() {
  // From 2 by 2 upwards no start can fall on the end cell. The end is in the last column and the
  // bottom row, while a start is in column 0 or in row 0.
  if (m_Settings.width < 2 || m_Settings.height < 2) throw engine::ContentError("the grid must be at least 2 by 2");
  for (const Pipe::Type type : engine::ValuesOf<Pipe::Type>()) {
    if (std::ranges::count(m_PipesDatabase, type, &Pipe::type) != 1) {
      throw engine::ContentError(fmt::format("m_PipesDatabase must list {} once", engine::NameOf(type)));
    }
  }
}

void PipeGrid::OnWake() {
  InitPipes();
  InitValues();
}

void PipeGrid::InitPipes() {
  for (std::size_t i = 0; i < m_PipesDatabase.size(); ++i) {
    Pipe& pipe = m_PipesDatabase[i];
    // Stores an index into the database, which must therefore keep its order from here on.
    m_PipesLink[pipe.type] = i;
    // Leaves these types a single rotation, number 0, whatever the content lists.
    if (pipe.type != Pipe::Type::Cross) pipe.pipeDirections = {Pipe::SidesOf(pipe.type)};
  }
}

void PipeGrid::InitValues() {
  layout_ = {Rect::Of(GetObject())->Size(), m_Settings.width, m_Settings.height};
  // The caps are made once under the grid itself, and each `Build` just moves them.
  for (Ref<PipeBase>& cap : m_CapObjects) cap = engine::Instantiate(m_MapCapPrefab, Ref(&GetObject()));
}

// Generating

void PipeGrid::Build() {
  m_MapLine.clear();
  m_MapLineLink.Clear();
  DestroyChildren(*m_MapContainer);
  won_ = false;

  const CellSlot start = m_IsStartRandom ? GetRandomBorderSlot() : CellSlot{0, m_Settings.height - 1};
  const CellSlot end{m_Settings.width - 1, m_Settings.height - 1};
  AddCells(GetPath(start, end), PlaceType::Base);
  std::vector<Slots> branches;
  // Each branch is added before the next is walked, so a later one avoids it and may also start
  // from it.
  for (int i = 0; i < m_Settings.rootsCount; ++i) AddCells(branches.emplace_back(GetRoots(m_MapLine)), PlaceType::Root);

  // The order from here on matters. Linking needs all the cells and overwrites all four sides, so
  // the caps are linked after it. The pipes are then chosen from the final links, and the solution
  // and the buttons are read from the pipes.
  LinkNeighbors();
  for (const Slots& branch : branches) ClearRootNeighbors(branch);
  // `GetPath` puts the end cell first, so one step of rotation takes it behind the branches and
  // leaves the start in front.
  std::ranges::rotate(m_MapLine, m_MapLine.begin() + 1);  // the end cell is filled last
  SetCapPoint(*m_CapObjects[0], start);
  SetCapPoint(*m_CapObjects[1], end);
  SetPipes(m_MapLine);
  map_result_ = GetSolvedResult();
  InitPipesPanel();
  SelectPipe(0);
}

CellSlot PipeGrid::GetRandomBorderSlot(std::optional<CellSlot> ignoredSlot) const {
  while (true) {
    const int x = engine::chance::Range(0, m_Settings.width);
    // Column 0 allows any row and the other columns just the top one, so a start is on the left or
    // the top edge.
    const CellSlot slot = x == 0 ? GetRandomBorderSlot(0) : CellSlot{x, 0};
    if (slot != ignoredSlot) return slot;
  }
}

CellSlot PipeGrid::GetRandomBorderSlot(int positionX) const {
  return {positionX, engine::chance::Range(0, m_Settings.height)};
}

PipeGrid::Slots PipeGrid::NeighborSlots(CellSlot slot) const {
  Slots neighbors;
  for (const Direction side : kSides) {
    if (layout_.Contains(slot.Beside(side))) neighbors.push_back(slot.Beside(side));
  }
  return neighbors;
}

/// The target comes first, then the start and a random shortest staircase from there.
PipeGrid::Slots PipeGrid::GetPath(CellSlot startSlot, CellSlot targetSlot) const {
  Slots path{targetSlot, startSlot};
  // Each step takes a neighbor that is exactly one step nearer. From (0,0) to (2,1) the distance
  // is 3, so the first step needs distance 2, which is (1,0) or (0,1). The loop ends next to the
  // target, which is already in the list.
  for (int left = StepsBetween(startSlot, targetSlot) - 1; left > 0; --left) {
    Slots nearer = NeighborSlots(path.back());
    std::erase_if(nearer, [&](CellSlot slot) { return StepsBetween(slot, targetSlot) != left; });
    path.push_back(Qor::Utils::GetRandomElement(nearer));
  }
  return path;
}

/// One branch, from any cell but the newest. Empty when no walk got anywhere.
PipeGrid::Slots PipeGrid::GetRoots(const Slots& baseRoots) const {
  const int count = static_cast<int>(baseRoots.size());
  for (int attempt = 0; attempt < count; ++attempt) {
    Slots branch = WalkFrom(baseRoots[static_cast<std::size_t>(engine::chance::Range(0, count - 1))]);
    if (!branch.empty()) return branch;
  }
  return {};
}

/// A cell counts only once the walk has been able to leave it.
PipeGrid::Slots PipeGrid::WalkFrom(CellSlot origin) const {
  Slots walked;
  CellSlot current = origin;
  // The first step only leaves the origin, so a length of 3 gives at most two cells, and a length
  // of 1 gives none.
  for (int step = 0; step < m_Settings.rootsLength; ++step) {
    Slots free = NeighborSlots(current);
    std::erase_if(free, [&](CellSlot slot) { return Has(m_MapLine, slot) || Has(walked, slot); });
    if (free.empty()) break;
    // Recorded before moving on, so the next step cannot turn back into this cell.
    if (current != origin) walked.push_back(current);
    current = Qor::Utils::GetRandomElement(free);
  }
  return walked;
}

void PipeGrid::AddCells(const Slots& slots, PlaceType type) {
  for (const CellSlot slot : slots) {
    const Ref<PipeBase> cell = engine::Instantiate(m_MapPrefab, m_MapContainer);
    layout_.Place(*Rect::Of(cell->GetObject()), slot);
    cell->Init(this, slot, type);
    m_MapLine.push_back(slot);
    m_MapLineLink.Add(slot, cell);
  }
}

void PipeGrid::LinkNeighbors() {
  for (const auto& [slot, cell] : m_MapLineLink.All()) {
    // Links whatever is adjacent, including cells of different branches. Sides without a cell get
    // an empty link, which `LinkedSides` skips.
    for (const Direction side : kSides) cell->Link(side, m_MapLineLink[slot.Beside(side)]);
  }
}

/// A branch joins the main line only at its two ends, and there only once each.
void PipeGrid::ClearRootNeighbors(const Slots& branch) {
  // A single cell keeps all its links, so it can bridge several cells of the main line.
  if (branch.size() == 1) return;
  for (const CellSlot slot : branch) {
    PipeBase& cell = *m_MapLineLink[slot];
    bool may_join = slot == branch.front() || slot == branch.back();
    for (const Direction side : kSides) {
      const Ref<PipeBase> neighbor = cell.Neighbor(side);
      if (!neighbor || neighbor->placeType() != PlaceType::Base) continue;
      // An end cell keeps the first main-line link in the order of `kSides`, and the exchange then
      // makes it drop the others. Inner cells drop them all. Links between branch cells are not
      // touched.
      if (!std::exchange(may_join, false)) cell.RemoveNeighbor(side);
    }
  }
}

void PipeGrid::SetCapPoint(PipeBase& cap, CellSlot slot) {
  static constexpr std::pair<Direction, float> kAngles[] = {
      {Direction::Left, 270}, {Direction::Right, 90}, {Direction::Top, 180}, {Direction::Bottom, 0}};
  // The first side that lies off the grid gets the cap, so the order decides at a corner: a start
  // at the bottom left is capped on the Left, the end at the bottom right on the Right.
  for (const auto& [side, angle] : kAngles) {
    if (layout_.Contains(slot.Beside(side))) continue;
    layout_.Place(*Rect::Of(cap.GetObject()), slot.Beside(side));
    cap.GetObject().SetLocalAngle(angle);
    // Linked one way, so that the cell's pipe opens towards the cap.
    m_MapLineLink[slot]->Link(side, &cap);
    return;
  }
}

void PipeGrid::SetPipes(const Slots& slots) {
  for (const CellSlot slot : slots) {
    PipeBase& cell = *m_MapLineLink[slot];
    // A cell without links is passed over, because `TypeJoining` has no type for it.
    if (cell.neighborsCount() > 0) cell.SetPipe(GetPipe(TypeJoining(cell.LinkedSides())));
  }
}

void PipeGrid::InitPipesPanel() {
  DestroyChildren(*m_PipeButtonsPanel);
  std::vector<Pipe::Type> offered;
  const auto offer = [&](Pipe::Type type) {
    if (Has(offered, type)) return;
    offered.push_back(type);
    AddButton(type);
  };
  // Whatever the line needs is offered, even beyond the minimum. If it needs three types, two
  // random others are added; there are 15 types, so the filling ends.
  for (const CellSlot slot : m_MapLine) offer(m_MapLineLink[slot]->currentPipe().type);
  while (offered.size() < kFewestButtons) offer(Qor::Utils::GetRandomEnum<Pipe::Type>());
}

void PipeGrid::AddButton(Pipe::Type type) {
  const Ref<PipePanelButton> button = engine::Instantiate(m_PipeButtonPrefab, m_PipeButtonsPanel);
  button->Init(GetPipe(type), this);
  // Mixes the buttons, which would otherwise stand in the order in which the line needs them.
  if (CustomExtensions::RandomBool()) button->GetObject().MoveToFirst();
}

// Playing

void PipeGrid::SelectPipe(int id) {
  m_SelectedPipeId = id;
  SelectedPipe().outline()->GetObject().SetActive(true);
}

void PipeGrid::TryPlacePipe(Pipe::Type pipeType) {
  if (!CheckPipeType(pipeType)) return;
  // Must come before the selection moves, as it hides the outline of the cell that is selected
  // now. Laying the last cell leaves the selection there.
  SelectedPipe().Activate();
  if (m_SelectedPipeId + 1 < std::ssize(m_MapLine)) SelectPipe(m_SelectedPipeId + 1);
}

void PipeGrid::Check() {
  if (won_ || !std::ranges::all_of(m_MapLine, [&](CellSlot slot) { return m_MapLineLink[slot]->isFinished(); })) return;
  // Set before the listeners and `Won` run, so the ending starts once per `Build`.
  won_ = true;
  on_won();
  Won();
}

// Needs a `MiniGameRefillPipes` in the scene; a grid used elsewhere has to override this.
void PipeGrid::Won() { MiniGameRefillPipes::instance->HidePanel(); }

// Turning

PipeGrid::Rotations PipeGrid::GetSolvedResult() const {
  Rotations solved;
  for (const auto& [slot, cell] : m_MapLineLink.All()) {
    const auto& directions = cell->currentPipe().pipeDirections;
    const auto found = std::ranges::find(directions, cell->LinkedSides());
    // Types with one rotation give 0, so another number can come only from the cross and its
    // authored list.
    solved[slot] = found == directions.end() ? 0 : static_cast<int>(found - directions.begin());
  }
  return solved;
}

PipeGrid::Rotations PipeGrid::GetCurrentResult() const {
  Rotations current;
  for (const auto& [slot, cell] : m_MapLineLink.All()) current[slot] = cell->rotationPosition();
  return current;
}

void PipeGrid::SetPipesRandomRotation() {
  // The solution is the value to avoid, so a pipe with several rotations starts out wrong, while
  // one with a single rotation stays solved.
  for (const auto& [slot, cell] : m_MapLineLink.All()) cell->SetRandomRotationPosition(map_result_.at(slot));
}

void PipeGrid::Solve() {
  // Goes step by step because each step also moves the picture a quarter turn. From 3 to 1 with
  // four rotations it passes 0, which makes two quarter turns; setting 1 directly would make one.
  for (const auto& [slot, cell] : m_MapLineLink.All()) {
    while (cell->rotationPosition() != map_result_.at(slot)) cell->SetRotationPosition(cell->rotationPosition() + 1);
    cell->InitRotation();
  }
}

}  // namespace QorStudio
