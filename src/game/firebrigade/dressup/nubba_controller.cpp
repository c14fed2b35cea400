/*
 * Plays the character's clips and moves her by tweens, telling the caller when a move or a jump is
 * over. Move and Jump both go through SetAnimation, which looks up the rig's clip name and drops
 * any callback still waiting.
 */
#include "game/firebrigade/dressup/nubba_controller.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/tween/placement.h"

using namespace engine;

namespace {

// Seconds
constexpr float kCrouch = 0.35f;
constexpr float kLeap = 0.7f;
constexpr float kSlide = 1;

// One for all characters, so a new animation on any of them cancels the waiting call.
PerRun<Tween> pending_call;

}  // namespace

void NubbaController::Animations::Describe(Fields<Animations>& fields) {
  fields.Required("Name", &Animations::Name);
  fields.Required("Animation", &Animations::Animation);
}

void NubbaController::Describe(Fields<NubbaController>& fields) {
  fields.Add("CharacterNubba", &NubbaController::CharacterNubba);
  fields.Add("attachments", &NubbaController::attachments);
  fields.Add("list", &NubbaController::list);
}

void NubbaController::InitDress() {
  if (!CharacterNubba) CharacterNubba = Get<Rig>();
  Wear(*CharacterNubba, attachments);
}

void NubbaController::SetAnimation(NamesAnimations name, std::optional<float> time, bool loop, Callback<> method) {
  pending_call->Kill();
  CharacterNubba->Play(GetAnimation(name), loop);
  if (time && method) *pending_call = tween::AfterGameTime(*time, std::move(method));
}

std::string NubbaController::GetAnimation(NamesAnimations name) const {
  const auto entry = std::ranges::find(list, name, &Animations::Name);
  // Without an entry the name of the enumerator serves as the clip name, so Run plays "Run".
  return entry == list.end() ? std::string(NameOf(name)) : entry->Animation;
}

void NubbaController::Move(Vec3 position, Callback<> method, float duration) {
  SetAnimation(NamesAnimations::Run, std::nullopt, Rig::kLoop);
  tween::MoveTo(this, position, duration).OnComplete(this, [this, method] {
    // Runs before Idle starts, so an animation that the callback itself began would be replaced at
    // once.
    method();
    SetAnimation(NamesAnimations::Idle, std::nullopt, Rig::kLoop);
  });
}

void NubbaController::Jump(Vec3 position, Callback<> method) {
  SetAnimation(NamesAnimations::Jump, std::nullopt, Rig::kOnce);
  // The callback comes after 0.35 seconds of crouching, 0.7 of leaping and 1 of sliding, 2.05 in
  // all.
  tween::MoveTo(this, position, kLeap).Delay(kCrouch).OnComplete(this, [this, method] {
    SetAnimation(NamesAnimations::GoDown, kSlide, Rig::kOnce, method);
  });
}
