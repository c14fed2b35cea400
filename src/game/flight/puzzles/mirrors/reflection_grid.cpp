/*
 * Builds the mirror puzzle from a generated course and decides when it is won. `Build` creates an
 * object for each element, has them find one another, and then traces the beam from the source.
 * `Check` compares the way in which the beam arrives with the way the course ends, and the first
 * match starts the ending. The course, the mirrors by slot and the won flag all belong to the
 * current layout and are replaced together.
 */
#include "game/flight/puzzles/mirrors/reflection_grid.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "game/flight/puzzles/finale.h"
#include "game/shell/scenes.h"

namespace QorStudio {
namespace {

using engine::Ref;
using engine::ui::Rect;

constexpr float kMirrorDepth = -0.3f;
constexpr float kPopupDelay = 2;  // seconds of real time

}  // namespace

void ReflectionGrid::Settings::Describe(engine::Fields<Settings>& fields) {
  fields.Add("m_Width", &Settings::width);
  fields.Add("m_Height", &Settings::height);
  fields.Add("m_MapElements", &Settings::mapElements);
}

void ReflectionGrid::Describe(engine::Fields<ReflectionGrid>& fields) {
  fields.Required("m_MirrorBasePrefab", &ReflectionGrid::m_MirrorBasePrefab);
  fields.Required("m_Container", &ReflectionGrid::m_Container);
  fields.Required("m_Settings", &ReflectionGrid::m_Settings);
  fields.Required("m_WireImage", &ReflectionGrid::m_WireImage);
  fields.Required("m_BattaryAnimaiton", &ReflectionGrid::m_BattaryAnimaiton);
  fields.Required("m_MirrorDatabase", &ReflectionGrid::m_MirrorDatabase);
  fields.Required("m_LineRenderer", &ReflectionGrid::m_LineRenderer);
  fields.Required("m_Canvas", &ReflectionGrid::m_Canvas);
  fields.Add("on_won", &ReflectionGrid::on_won);
}

// Stops bad content early, because later code relies on both rules without testing them. Zero and
// negative counts fail as well: -3 % 2 is -1 in C++.
void ReflectionGrid::OnLoaded() {
  if (m_Settings.mapElements % 2 != 1) throw engine::ContentError("m_MapElements must be odd");
  for (const Mirror::Type type : engine::ValuesOf<Mirror::Type>()) {
    if (std::ranges::count(m_MirrorDatabase, type, &Mirror::mirrorType) != 1) {
      throw engine::ContentError(fmt::format("m_MirrorDatabase must list {} once", engine::NameOf(type)));
    }
  }
}

void ReflectionGrid::OnWake() { layout_ = {Rect::Of(GetObject())->Size(), m_Settings.width, m_Settings.height}; }

void ReflectionGrid::Build() {
  RemoveMirrors();
  // Reset before the beam is traced, since `Check` ignores a grid that is already won.
  won_ = false;
  const CellSlot start{engine::chance::Range(0, m_Settings.width), 0};
  m_MirrorElements = GetMirrorElements(start, m_Settings.width, m_Settings.height, m_Settings.mapElements);
  const CellSlot end = m_MirrorElements.back().slot;
  for (const MirrorElement& element : m_MirrorElements) {
    using enum Mirror::Type;
    // Comparing slots is enough to tell the ends apart, as a course never puts two elements on one
    // cell.
    AddMirror(element, element.slot == start ? Start : element.slot == end ? End : Default);
  }
  // Needs its own loop: a mirror that looked for its neighbours while the others were still being
  // added would miss the later ones.
  for (const auto& [slot, mirror] : mirrors_.All()) mirror->InitLightPath();
  TraceBeam();
  m_WireImage->SetPosition(mirrors_[end]->GetObject().Position());
}

void ReflectionGrid::RemoveMirrors() {
  for (const auto& [slot, mirror] : mirrors_.All()) {
    mirror->GetObject().SetActive(false);  // or the new ones would find it in this frame
    mirror->GetObject().Destroy();
  }
  mirrors_.Clear();
}

void ReflectionGrid::AddMirror(const MirrorElement& element, Mirror::Type type) {
  const Ref<MirrorBase> mirror = engine::Instantiate(m_MirrorBasePrefab, m_Container);
  layout_.Place(*Rect::Of(mirror->GetObject()), element.slot);
  mirror->GetObject().SetLocalZ(kMirrorDepth);
  // The search result is used unchecked, which holds because `OnLoaded` has made sure that the
  // type is listed.
  mirror->Init(element.slot, this, element.resultPosition, layout_.cellSize(),
               *std::ranges::find(m_MirrorDatabase, type, &Mirror::mirrorType));
  mirrors_.Add(element.slot, mirror);
}

// The beam is traced once, after the last mirror is turned, so no half-solved layout is traced.
void ReflectionGrid::Solve() {
  for (const auto& [slot, mirror] : mirrors_.All()) mirror->SetRotationPosition(mirror->ResultPosition);
  TraceBeam();
}

void ReflectionGrid::AddLines(const std::vector<engine::Vec2>& points) {
  for (const engine::Vec2& point : points) AddLine(point);
}

// A course ends with a leg downwards, so a beam that comes into the receiver from the side does
// not win. The flag keeps a later trace from starting the ending again.
void ReflectionGrid::Check(Direction outgoingDirection) {
  if (!won_ && outgoingDirection == m_MirrorElements.back().incommingDirection) Won();
}

void ReflectionGrid::Won() {
  // Set before the listeners run, so that one that traces the beam cannot get back in here.
  won_ = true;
  m_BattaryAnimaiton->Play("Active", engine::Rig::kLoop);
  on_won();
  engine::tween::AfterRealTime(kPopupDelay,
                               {this, [this] { OfferFinale(this, Qor::Scenes::GameAvalancheExtinguish); }});
}

}  // namespace QorStudio
