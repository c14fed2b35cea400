/*
 * Counts idle time and, once it passes hintTime, has a hand fade in at an active object of the
 * present stage, tap and fade out. HandleHint drives this in each frame of play, and ShowHint
 * picks the object and starts EasyHint or HardHint, which share AppearAndClick and Leave.
 * alreadyShowHint holds the clock while a hint runs, and busy marks a running fade. Reset stops
 * the routines by name, so its names must match those given to Start.
 */
#include "game/kit/hint_script.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "engine/tween/placement.h"
#include "framework/core/editor_bridge.h"

using namespace engine;
using Qor::Utility::EditorBridge;

namespace {

/// From the fingertip to the hand's origin, at scale 1.
constexpr Vec2 kHandOffset{1.72f, -1.63f};
constexpr float kMarkRestScale = 0.25f;
// Added over one whole click: the mark grows from 0.25 to 0.95 before ResetClick shrinks it again.
constexpr float kMarkGrowth = 0.7f;

}  // namespace

void HintState::Describe(Fields<HintState>& fields) {
  fields.Add("hintObjects", &HintState::hintObjects);
  fields.Add("hintLastPosition", &HintState::hintLastPosition);
}

void HintScript::Describe(Fields<HintScript>& fields) {
  fields.Add("hintTime", &HintScript::hintTime);
  fields.Required("hint", &HintScript::hint);
  fields.Add("sameArraySize", &HintScript::sameArraySize);
  fields.Add("overwriteHardMode", &HintScript::overwriteHardMode);
  fields.Add("clickTime", &HintScript::clickTime);
  fields.Add("moveTime", &HintScript::moveTime);
  fields.Add("fadeTime", &HintScript::fadeTime);
  fields.Add("hintStates", &HintScript::hintStates);
  fields.Add("hintState", &HintScript::hintState);
  fields.Operation("Reset", &HintScript::Reset);
}

void HintScript::OnLoaded() {
  if (!sameArraySize || !EditorBridge::isEditor()) return;
  // Cuts or lengthens the goals to match the objects. Added entries are empty, which ShowHint
  // takes as having no goal.
  for (HintState& state : hintStates) state.hintLastPosition.resize(state.hintObjects.size());
}

void HintScript::OnFirstFrame() {
  mainCamera = Camera::Main();
  editor = !EditorBridge::isPlaying();
  hardMode = overwriteHardMode || Prefs::GetString("levelhard") == "hard";
  hint->SetActive(false);
  // Transition adds to the present alpha, so the first fade in has to start from 0.
  hint->Get<Sprite>()->color.a = 0;
}

void HintScript::OnFrame() {
  if (!editor) HandleHint();
}

void HintScript::HandleHint() {
  if (!alreadyShowHint) counter += clock::Delta();
  if (counter > hintTime) {
    TryJumpToNextState();
    ShowHint();
    counter = 0;
  }
  if (input::PointerWentDown() && IsPointerOnHintedObject()) Reset();
  if (input::PointerIsHeld()) counter = 0;
  // Reset leaves the flag set, and it is cleared here once the hand is off. Lifting the pointer
  // while a hint still shows doesn't restart the clock.
  if (input::PointerWentUp() && !hint->IsSwitchedOn()) alreadyShowHint = false;
}

void HintScript::Reset() {
  // The fade runs as a routine of its own, so stopping only the hint would let it go on changing
  // the alpha.
  for (const char* routine : {"Transition", "EasyHint", "HardHint"}) StopRoutines(routine);
  ResetClick(*hint->Child(0));
  hint->SetActive(false);
  hint->Get<Sprite>()->color.a = 0;
  // Drops the time gathered so far but keeps a postponement: 4 becomes 0, while -10 stays.
  counter = std::min(counter, 0.f);
  // A fade stopped midway never gets to clear this itself.
  busy = false;
}

void HintScript::ResetClick(Object& mark) {
  mark.SetLocalScale({kMarkRestScale, kMarkRestScale, 0});
  mark.SetActive(false);
}

// Gives indices, not objects, because ShowHint also uses them to look up the goal in
// hintLastPosition. A stage past the end gives an empty list.
std::vector<std::size_t> HintScript::ActiveIndices() const {
  std::vector<std::size_t> active;
  if (hintState >= std::ssize(hintStates)) return active;
  const auto& objects = hintStates.at(hintState).hintObjects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i] && objects[i]->IsActive()) active.push_back(i);
  }
  return active;
}

bool HintScript::HasActiveOnCurrentState() const { return !ActiveIndices().empty(); }

void HintScript::TryJumpToNextState() {
  // Moves on by one stage at most and stops at the last; an empty list of stages counts as being
  // there already.
  if (!HasActiveOnCurrentState() && !IsLastState()) ++hintState;
}

bool HintScript::IsPointerOnHintedObject() const {
  if (hintState >= std::ssize(hintStates)) return false;
  const auto& objects = hintStates.at(hintState).hintObjects;
  const Vec2 point(mainCamera->ScreenToWorld(input::PointerPosition()));
  return std::ranges::any_of(physics::CollidersAt(point), [&](const Ref<Collider>& hit) {
    return std::find(objects.begin(), objects.end(), &hit->GetObject()) != objects.end();
  });
}

/// Skipping as far as the last stage shows nothing this time round.
std::optional<std::size_t> HintScript::PickObject() {
  // Say only stage 2 of 0 to 2 has active objects. From stage 0, HandleHint moves to 1, this loop
  // moves to 2 and returns nothing, and the next idle period shows the hint.
  while (!HasActiveOnCurrentState()) {
    TryJumpToNextState();
    if (IsLastState()) return std::nullopt;
  }
  const auto active = ActiveIndices();
  return active[chance::Range(0, static_cast<int>(active.size()))];
}

void HintScript::ShowHint() {
  const auto pick = PickObject();
  alreadyShowHint = pick.has_value();
  if (!pick) return;

  const HintState& state = hintStates[hintState];
  const Vec3 place = PlacementAt(*state.hintObjects[*pick]);
  // The goals may be fewer than the objects, so the index is checked before the entry is read.
  if (hardMode && *pick < state.hintLastPosition.size() && state.hintLastPosition[*pick]) {
    Start(HardHint(place, PlacementAt(*state.hintLastPosition[*pick])), "HardHint");
  } else {
    Start(EasyHint(place), "EasyHint");
  }
}

Vec3 HintScript::PlacementAt(const Object& object) const {
  // Shifts the hand's origin so that the fingertip lands on the object. At scale 0.5 the shift is
  // (0.86, -0.815).
  return {object.XY() + kHandOffset * Vec2(hint->LocalScale()), 0};
}

Routine HintScript::EasyHint(Vec3 place) {
  co_await AppearAndClick(place);
  co_await Seconds{1};
  co_await Click();
  co_await Leave();
}

Routine HintScript::HardHint(Vec3 place, Vec3 goal) {
  co_await AppearAndClick(place);
  co_await Seconds{0.5f};
  // Worked out once, before the hand moves. A travel of 3.6 over 180 frames gives 0.02 a frame, so
  // the speed depends on the frame rate.
  const Vec3 step(Vec2(goal - hint->Position()) / static_cast<float>(moveTime), 0);
  for (int frame = 0; frame < moveTime; ++frame) {
    hint->MoveBy(step);
    co_await NextFrame{};
  }
  co_await Leave();
}

Routine HintScript::AppearAndClick(Vec3 place) {
  hint->SetPosition(place);
  hint->SetActive(true);
  Start(Transition(true), "Transition");
  // The fade runs beside this routine, so the tap has to wait until it clears the flag.
  co_await Until([this] { return !busy; });
  co_await Click();
}

Routine HintScript::Click() {
  const Ref<Object> mark = hint->Child(0);
  mark->SetActive(true);
  for (int frame = 0; frame < clickTime; ++frame) {
    mark->SetLocalScale({Vec2(mark->LocalScale()) + kMarkGrowth / static_cast<float>(clickTime), 0});
    co_await NextFrame{};
  }
  ResetClick(*mark);
}

Routine HintScript::Leave() {
  co_await Seconds{0.5f};
  Start(Transition(false), "Transition");
  // The fade out isn't awaited, so the idle clock starts again while the hand is still fading.
  alreadyShowHint = false;
}

Routine HintScript::Transition(bool fadeIn) {
  busy = true;
  const Ref<Sprite> sprite = hint->Get<Sprite>();
  for (int frame = 0; frame < fadeTime; ++frame) {
    // With 25 frames each step is 0.04. The clamp keeps rounding, or a fade that starts partway,
    // from leaving the range 0 to 1.
    sprite->color.a = Clamp01(sprite->color.a + (fadeIn ? 1.f : -1.f) / static_cast<float>(fadeTime));
    co_await NextFrame{};
  }
  busy = false;
}

void ShakeHint::OnEnable() { tween::ShakeScale(this, 0.1f, 0.5f, 3, 90); }
