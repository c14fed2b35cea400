/*
 * Runs what the slicing puzzles share: timed waves, a blade that follows the pointer, and the
 * count of pieces cut over the pot. Each frame moves the blade and then, if the cooldown is over,
 * asks the derived class for a wave. The blade's overlaps slice pieces and report back through
 * AdjustSliceCount. The last slice needed stops play, fires on_won and, after a delay, calls the
 * derived class's Leave.
 */
#include "game/flight/puzzles/slicing/slice_puzzle.h"

#include <algorithm>

#include "engine/content/project.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/looks.h"
#include "framework/core/utils.h"

namespace QorStudio {
namespace {

namespace input = engine::input;
using engine::Ref;

constexpr double kLongAgo = -999;
constexpr int kPiecesPerMarker = 2;
constexpr float kMarkerFadeSeconds = 1;
constexpr float kBladeDistance = 1;  // from the camera
constexpr float kLeaveDelay = 2;     // seconds of real time

}  // namespace

void SliceBlade::Describe(engine::Fields<SliceBlade>& fields) { fields.Required("m_Trail", &SliceBlade::m_Trail); }

void SliceBlade::OnWake() { m_LayerId = engine::FindLayer(layer_name_).value(); }

void SliceBlade::SetIsActive(bool active) {
  m_IsActive = active;
  m_Trail->emitting = active && !input::PointerWentDown();  // the jump to a new touch leaves none
}

void SliceBlade::OnOverlapBegin(engine::Collider& other) {
  if (!m_IsActive || other.Layer() != m_LayerId) return;
  const Ref<SlicePiece> piece = other.Get<SlicePiece>();
  // Rocks still riding a belt are not active, so they are passed over here.
  if (!piece || !piece->IsActive() || piece->sliced()) return;
  // A hit beside the pot still cuts the piece but does not count.
  const bool over_pot = m_SliceManager->IsUnderPot(piece->GetObject().Position().x);
  piece->Slice(over_pot);
  if (over_pot) m_SliceManager->AdjustSliceCount();
}

void SlicePuzzle::Describe(engine::Fields<SlicePuzzle>& fields) {
  fields.Required("m_LeftBorder", &SlicePuzzle::m_LeftBorder);
  fields.Required("m_RightBorder", &SlicePuzzle::m_RightBorder);
  fields.Required("m_SliceTrail", &SlicePuzzle::m_SliceTrail);
  fields.Required("m_SpawnCooldown", &SlicePuzzle::m_SpawnCooldown);
  fields.Required("m_SlicedObjecs", &SlicePuzzle::m_SlicedObjecs);
  fields.Required("m_SliceObjects", &SlicePuzzle::m_SliceObjects);
  fields.Required("m_AllowedSkins", &SlicePuzzle::m_AllowedSkins);
  fields.Add("on_won", &SlicePuzzle::on_won);
}

void SlicePuzzle::OnLoaded() {
  // AdjustSliceCount indexes the markers without a check, so there must be enough. If 9 slices
  // were required, four markers would be refused and five accepted.
  if (std::ssize(m_SlicedObjecs) * kPiecesPerMarker < REQUIRED_SLICE_COUNT) {
    throw engine::ContentError("m_SlicedObjecs has too few markers");
  }
}

void SlicePuzzle::Init() {
  for (const Ref<SlicePiece>& piece : m_SliceObjects) piece->Init();
  m_IsActive = true;
  // Makes the first wave due at once: at time 1 with a cooldown of 3, -999 <= -2 holds, whereas a
  // start at 0 would wait.
  m_SpawnTime = kLongAgo;
  m_SlicedObjectsCount = 0;
  m_SliceTrail->Init(this);
}

void SlicePuzzle::HideSlices() {
  for (const Ref<engine::Sprite>& marker : m_SlicedObjecs) marker->color = engine::kWhite.WithAlpha(0);
}

void SlicePuzzle::OnFrame() {
  if (!m_IsActive) return;
  MoveBlade();
  if (const double now = engine::clock::PreciseTime(); m_SpawnTime <= now - m_SpawnCooldown) {
    SpawnObject();
    // The cooldown restarts even if the pool had no piece to give.
    m_SpawnTime = now;
  }
}

void SlicePuzzle::MoveBlade() {
  const engine::Vec2 pointer = input::PointerPosition();
  // The last position is updated on frames without a touch too, so each move spans a single frame.
  const engine::Vec2 move = pointer - std::exchange(m_LastMousePosition, pointer);
  if (input::PointerIsHeld()) {
    m_SliceTrail->GetObject().SetPosition(engine::Camera::Main()->ScreenToWorld(pointer, kBladeDistance));
  }
  // The squared length is compared, so a move of (3, 4) counts as 25, not 5. A pointer that is
  // held still does not cut.
  m_SliceTrail->SetIsActive(input::PointerIsHeld() && glm::dot(move, move) > MIN_SLICE_DISTANCE);
}

Ref<SlicePiece> SlicePuzzle::GetSliceObject() const {
  // Being switched off is what marks a piece as free. The result is null while all are out, and
  // callers must allow for that.
  const auto found =
      std::ranges::find_if(m_SliceObjects, [](const auto& piece) { return !piece->GetObject().IsSwitchedOn(); });
  return found == m_SliceObjects.end() ? nullptr : *found;
}

std::string SlicePuzzle::RandomSkin() const { return Qor::Utils::GetRandomElement(m_AllowedSkins); }

void SlicePuzzle::AdjustSliceCount() {
  // Slices after the win change nothing, so Won runs once per Init.
  if (m_SlicedObjectsCount == REQUIRED_SLICE_COUNT) return;
  // The first slice of each pair lights its marker: slice 1 lights marker 0, slice 2 none, slice 3
  // marker 1.
  if (m_SlicedObjectsCount % kPiecesPerMarker == 0) {
    const auto marker = static_cast<std::size_t>(m_SlicedObjectsCount / kPiecesPerMarker);
    engine::tween::ColorTo(m_SlicedObjecs[marker], engine::kWhite, kMarkerFadeSeconds);
  }
  if (++m_SlicedObjectsCount < REQUIRED_SLICE_COUNT) return;
  Stop();
  Won();
}

void SlicePuzzle::Stop() {
  m_IsActive = false;
  m_SliceTrail->SetIsActive(false);
  for (const Ref<SlicePiece>& piece : m_SliceObjects) {
    // Pieces move in their own OnFrame, so those in sight still drop away after the puzzle has
    // stopped. Hidden ones stay in the pool.
    if (piece->GetObject().IsSwitchedOn()) piece->Fall();
  }
}

void SlicePuzzle::Won() {
  on_won();
  engine::tween::AfterRealTime(kLeaveDelay, {this, &SlicePuzzle::Leave});
}

}  // namespace QorStudio
