/*
 * Gives driftwood and swimmers their answer to the boat. An overlap with the player calls the
 * virtual `OnHit`: driftwood shows its effect and vanishes, while a swimmer hands itself to the
 * controller. The controller then calls back, first to drop the float and leap, then to fly to a
 * seat.
 */
#include "game/laboratory/boat/rescue_boat_3d_objects.h"

#include "framework/core/utils.h"
#include "game/kit/extensions.h"
#include "game/laboratory/boat/fly_towards.h"
#include "game/laboratory/boat/rescue_boat_3d_controller.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace Deepmora {
namespace {

struct Float {
  std::string_view front, back;
};

// A barrel, a duck and a lifebuoy.
constexpr std::array<Float, 3> kFloats{{{"bochka1", ""}, {"kachka1", "kachka2"}, {"kryg1", "kryg2"}}};
constexpr std::array kWaterClips{"water idle4", "water idle_1", "water idle_2", "water idle_3"};

}  // namespace

// Colliders with another tag are ignored, so obstacles do not burst on each other.
void RescueBoat3DObstacle::OnOverlapBegin(Collider& other) {
  if (other.Tag() == "Player") OnHit();
}

void RescueBoat3DObstacle::OnHit() {
  AudioController::PlaySound("hit_02");
  RescueBoat3DController::HitParticle(GetObject().Position());
  GetObject().SetActive(false);
}

void RescueBoat3DCharacter::Init() {
  skeletonAnimation->SetSkin(Qor::Utils::GetRandomElement(skins));
  const Float kind = Extensions::GetRandomValue(kFloats);
  Wear(kind.front, kind.back);
  skeletonAnimation->Play(Extensions::GetRandomValue(kWaterClips), Rig::kLoop);
  isCatched = false;
}

// `OnCatch` sets the flag as it answers, so nothing happens here when the trigger has already
// taken this swimmer.
void RescueBoat3DCharacter::OnHit() {
  if (OnCatch()) RescueBoat3DController::Catch(*this, GetObject().Position());
}

void RescueBoat3DCharacter::DisablAttachments() {
  Wear("", "");
  skeletonAnimation->Play("Landing");
}

void RescueBoat3DCharacter::Wear(std::string_view front, std::string_view back) {
  skeletonAnimation->SetAttachment("frontCircle", front);
  skeletonAnimation->SetAttachment("backCircle", back);
}

void RescueBoat3DCharacter::MoveToObject(Ref<Object> objectTransform, float speed, Callback<> callback) {
  Start(Fly(objectTransform, speed, std::move(callback)));
}

// Reads the seat's position anew each frame, because the boat carries it along. The first step is
// taken at once, and the callback runs a single time, when the swimmer is within reach.
Routine RescueBoat3DCharacter::Fly(Ref<Object> seat, float speed, Callback<> callback) {
  while (!FlyTowards(GetObject(), seat->Position(), speed)) co_await NextFrame{};
  callback();
  AudioController::PlaySound("Poimal cheloveka");
}

}  // namespace Deepmora
