/*
 * Passes a light beam from mirror to mirror. InitLightPath must first record the neighbours of
 * each; then InitLight on the start piece drops the old beam and sends a new one down, and Reflect
 * and SetLine hand it on by recursion until it is blocked, leaves the grid, meets its own path or
 * reaches the end piece. m_SelectedDirection links each mirror to the next one lit. A tap turns a
 * mirror and has the grid trace again.
 */
#include "game/flight/puzzles/mirrors/mirror_base.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/tween/placement.h"
#include "game/flight/puzzles/mirrors/reflection_grid.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using engine::Ref;
using engine::Vec2;

constexpr float kRayLength = 100;
constexpr float kTurnSeconds = 0.5f;

/// With y up, unlike rows.
Vec2 Heading(Direction side) {
  // Top is the step 0:-1 among cells, which becomes (0, 1) here.
  const CellSlot step = CellSlot{}.Beside(side);
  return Vec2(step.x, -step.y);
}

}  // namespace

void Mirror::Describe(engine::Fields<Mirror>& fields) {
  fields.Required("m_MirrorType", &Mirror::mirrorType);
  fields.Required("m_Sprite", &Mirror::sprite);
}

void MirrorBase::Describe(engine::Fields<MirrorBase>& fields) { fields.Required("m_Image", &MirrorBase::m_Image); }

void MirrorBase::Init(CellSlot slot, Ref<ReflectionGrid> grid, int resultPosition, Vec2 size, const Mirror& mirror) {
  Get<engine::BoxCollider>()->SetSize(size);
  m_Slot = slot;
  m_Grid = grid;
  ResultPosition = resultPosition;
  type_ = mirror.mirrorType;
  m_Image->picture = mirror.sprite;
  // Start and end pieces keep the angle they have.
  if (type_ != Mirror::Type::Default) SetRotationPosition(resultPosition);
}

void MirrorBase::SetRotationPosition(int value) {
  // Past either end it jumps to the other, 4 to 0 and -1 to 3. This is no modulo: 6 also gives 0.
  m_RotationPosition = value < 0 ? 3 : value > 3 ? 0 : value;
  m_Image->GetObject().SetLocalAngle(Angle());
}

void MirrorBase::InitLightPath() {
  for (const Direction side : kSides) {
    const auto hit = engine::physics::FirstOnRay(*Get<engine::BoxCollider>(), Heading(side), kRayLength);
    // Only the first collider met counts. If it is not tagged as a mirror, that side has no
    // neighbour, even with a mirror farther on.
    m_AllowedDirections[side] = hit && hit->collider->Tag() == "Mirror" ? hit->collider->Get<MirrorBase>() : nullptr;
  }
}

void MirrorBase::InitLight(bool clear) {
  if (clear) m_Grid->ClearLine();
  // Links left from the last trace would make SetLine take those mirrors for already lit and stop
  // the new beam there.
  ResetLine();
  if (type_ == Mirror::Type::Start) {
    m_Grid->AddLine(Place());
    // The beam sets out downwards, so a start piece needs a mirror below it.
    SetLine(*m_AllowedDirections[Direction::Bottom], Direction::Bottom);
  } else if (type_ == Mirror::Type::Default) {
    Reflect();
  }
}

/// A mirror that reflects is drawn beneath the beam, and one that blocks hides its end.
void MirrorBase::Reflect() {
  const Direction exit = GetLightDirection(m_RotationPosition, m_IncommingDirection);
  if (exit == Direction::None) return GetObject().MoveToLast();
  GetObject().MoveToFirst();
  if (const Ref<MirrorBase> next = m_AllowedDirections[exit]) return SetLine(*next, exit);

  // With no neighbour the beam runs on by the canvas's full size, keeping the mirror's other
  // coordinate. On a canvas 1080 high, an upward exit at x 100 ends at (100, 1080).
  const Vec2 far = Heading(exit) * m_Grid->canvas()->Size();
  m_Grid->AddLine(exit == Direction::Top || exit == Direction::Bottom ? Vec2{Place().x, far.y}
                                                                      : Vec2{far.x, Place().y});
}

void MirrorBase::SetLine(MirrorBase& next, Direction exit) {
  m_Grid->AddLine(next.Place());
  if (next.m_SelectedDirection) return;  // the beam has come round to where it has been
  // Set before the recursion, so a beam that comes back here finds the link and stops. Set
  // afterwards, a ring of mirrors would recurse without end.
  m_SelectedDirection = &next;
  next.m_IncommingDirection = GetIncommingDirection(exit);
  next.InitLight(false);
  // The end piece does nothing in InitLight, so the beam rests there, and the grid is told the
  // direction in which it arrived.
  if (next.type_ == Mirror::Type::End) m_Grid->Check(exit);
}

void MirrorBase::ResetLine() {
  // Each link is cleared before it is followed.
  if (const Ref<MirrorBase> next = std::exchange(m_SelectedDirection, nullptr)) next->ResetLine();
}

Vec2 MirrorBase::Place() const { return Get<engine::ui::Rect>()->AnchoredPosition(); }

void MirrorBase::OnPointerDown(const engine::ui::Pointer&) {
  if (type_ != Mirror::Type::Default || m_IsBusy || m_Grid->IsWon()) return;
  m_IsBusy = true;
  // Advanced before the tween starts, as Angle() has to give the new position. The beam keeps its
  // old path until EndTurn.
  m_RotationPosition = (m_RotationPosition + 1) % 4;
  Qor::AudioController::PlaySound("Povorot linz");
  engine::tween::LocalTurnTo(m_Image, Angle(), kTurnSeconds).OnComplete(this, &MirrorBase::EndTurn);
}

void MirrorBase::EndTurn() {
  // Taps are accepted again only once the beam matches the new position.
  m_Grid->TraceBeam();
  m_IsBusy = false;
}

}  // namespace QorStudio
