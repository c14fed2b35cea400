/*
 * Runs the boat ride: each frame moves the carrier along z, fills the bar, steers the boat and
 * lays a new row once enough way is made. Swimmers arrive through the catch trigger or by touching
 * the boat, and both ways lead to `Catch`, which counts them, and then to `Seat`, which flies them
 * aboard. The static methods work through `instance`, so it has to be claimed before they are
 * called.
 */
#include "game/laboratory/boat/rescue_boat_3d_controller.h"

#include "engine/core/clock.h"
#include "engine/particles/particles.h"
#include "engine/tween/placement.h"
#include "engine/ui/text.h"
#include "game/kit/extensions.h"
#include "game/kit/fill_bar.h"
#include "game/laboratory/boat/rescue_boat_3d_objects.h"
#include "game/laboratory/boat/touch_controller.h"
#include "game/shell/scenes.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace Deepmora {
namespace {

constexpr int kFirstObstacles = 8;
constexpr float kSwimmerChance = 0.5f;
constexpr float kSurfacingSeconds = 0.5f;
constexpr float kMotorVolume = 0.25f;

// A little wider than the outer lanes at 4.2, so the boat can cover them fully.
constexpr float kFurthestX = 5;
constexpr float kFullTilt = 5;  // degrees

constexpr float kLeapHeight = 1.4f;
constexpr float kLeapSeconds = 0.3f;
constexpr float kFlightToBoatSpeed = 7.5f;

constexpr float kSecondsToTheStars = 1;
constexpr int kStars = 3;

void PlayAt(Particles& effect, Vec3 position) {
  effect.GetObject().SetPosition(position);
  effect.Play();
}

}  // namespace

void RescueBoat3DController::Describe(Fields<RescueBoat3DController>& fields) {
  using Self = RescueBoat3DController;
  fields.Required("moveObject", &Self::moveObject);
  fields.Required("playerObject", &Self::playerObject);
  fields.Required("spawnPoint", &Self::spawnPoint);
  fields.Required("movementSpeed", &Self::movementSpeed);
  fields.Add("horizontalMovementSpeed", &Self::horizontalMovementSpeed);
  fields.Required("catchTrigger", &Self::catchTrigger);
  fields.Required("touchController", &Self::touchController);
  fields.Required("characterPoolName", &Self::characterPoolName);
  fields.Required("spawnParent", &Self::spawnParent);
  fields.Required("catchPatricleSystem", &Self::catchPatricleSystem);
  fields.Required("hitParticleSystem", &Self::hitParticleSystem);
  fields.Required("fillBar", &Self::fillBar);
  fields.Required("survivalsCountText", &Self::survivalsCountText);
  fields.Required("poolTable", &Self::poolTable);
  fields.Add("sideObjectsPoolTable", &Self::sideObjectsPoolTable);
  fields.Add("firstSpawnDistance", &Self::firstSpawnDistance);
  fields.Required("survivals", &Self::survivals);
}

// The tables are initialised before `FillCourse` draws from them, because an entry has no pool
// until its `Init`.
void RescueBoat3DController::OnWake() {
  instance.Claim(this);
  poolTable.Init();
  sideObjectsPoolTable.Init();
  catchTrigger->Init({this, &RescueBoat3DController::OnCatch});
  characterPool = PoolManager::GetPoolByName(characterPoolName);
  FillCourse();
  spawnDistance = Travelled() + SPAWN_DISTANCE;
  for (const Ref<Rig>& seat : survivals) seat->Reset();
  Qor::AudioController::PlaySound("boat", Qor::StreamGroup::FX, kMotorVolume, true);
}

void RescueBoat3DController::OnFrame() {
  // Stands ahead of the check for the end, so the boat sails on while the won panel is awaited.
  moveObject->MoveBy({0, 0, movementSpeed * clock::Delta()});
  if (isGameEnded) return;

  fillBar->SetValue(Travelled() / WIN_DISTANCE);
  if (Travelled() >= WIN_DISTANCE) {
    // Set together with the timer, so later frames return early and `Finish` is booked only once.
    isGameEnded = true;
    tween::AfterRealTime(kSecondsToTheStars, {this, &RescueBoat3DController::Finish});
    return;
  }
  Steer();
  if (Travelled() > spawnDistance) SpawnRow();
}

// Covers a share of the remaining way each frame, so the boat slows as it nears the finger. At a
// speed of 2 and a frame of 0.02 s the share is 0.04: with the target at 5, x goes from 0 to 0.2,
// then to 0.392.
void RescueBoat3DController::Steer() {
  movingCoef = horizontalMovementSpeed * clock::Delta();
  const float x = Lerp(playerObject->LocalPosition().x, kFurthestX * touchController->delta, movingCoef);
  playerObject->SetLocalX(x);
  // The tilt follows the place, not the motion: x = 0 gives 0 degrees and x = 2.5 gives 2.5.
  playerObject->SetLocalAngles({0, 0, Lerp(-kFullTilt, kFullTilt, InverseLerp(-kFurthestX, kFurthestX, x))});
}

void RescueBoat3DController::Finish() {
  WonPanel::Open(kStars, Qor::Scenes::CutsceneRescueBoatEnd);
  for (const Ref<Object>& spawned : spawnParent->Children()) spawned->SetActive(false);
}

// `line` must be 0 to 2; `at` throws for anything else.
Vec3 RescueBoat3DController::SpawnPlace(int line) const {
  return {LINE_POSITIONS_X.at(line), 0, spawnPoint->Position().z};
}

// Lays the opening rows backwards from the spawn point: row 0 on it, row 7 35 units nearer the
// start. A draw that yields nothing leaves its row bare. These obstacles stand at full size at
// once, unlike those from `SpawnObject`, which grow.
void RescueBoat3DController::FillCourse() {
  for (int row = 0; row < kFirstObstacles; ++row) {
    const Ref<Object> obstacle = poolTable.GetGameObject("");
    if (!obstacle) continue;
    lastSpawnLine = Extensions::GetRandomUniqueIndex(LINE_POSITIONS_X, lastSpawnLine);
    obstacle->SetPosition(SpawnPlace(lastSpawnLine) - Vec3(0, 0, SPAWN_DISTANCE * static_cast<float>(row)));
    obstacle->SetActive(true);
    obstacle->SetLocalScale(1);
  }
}

void RescueBoat3DController::SpawnRow() {
  const Ref<Object> obstacle = poolTable.GetGameObject("");
  // `spawnDistance` is left as it was, so the next frame tries again.
  if (!obstacle) return;
  lastSpawnLine = Extensions::GetRandomUniqueIndex(LINE_POSITIONS_X, lastSpawnLine);
  SpawnObject(*obstacle, SpawnPlace(lastSpawnLine));
  // Counted from where the boat is now, not from where the row was due: a row due at 5 but laid at
  // 5.1 puts the next at 10.1.
  spawnDistance = Travelled() + SPAWN_DISTANCE;

  if (chance::Value() <= 1 - kSwimmerChance) return;
  const Ref<Object> swimmer = characterPool->GetPooledObject();
  if (!swimmer) return;
  // The call is virtual and reaches the swimmer's own `Init`, which clears its caught flag;
  // without that a reused swimmer could not be taken again.
  swimmer->Get<RescueBoat3DObstacle>()->Init();
  // This lane is not stored, so the next row is drawn with the obstacle's lane as the last one.
  SpawnObject(*swimmer, SpawnPlace(Extensions::GetRandomUniqueIndex(LINE_POSITIONS_X, lastSpawnLine)));
}

void RescueBoat3DController::SpawnObject(Object& spawnObject, Vec3 position) {
  spawnObject.SetParent(spawnParent);
  spawnObject.SetPosition(position);
  spawnObject.SetActive(true);
  spawnObject.SetLocalScale(0);
  tween::ScaleTo(spawnObject, 1, kSurfacingSeconds).Ease(Ease::OutBack);
}

void RescueBoat3DController::OnCatch(Collider& collision) {
  const auto afloat = Afloat<RescueBoat3DObstacle>(collision);
  // A swimmer's `OnCatch` is true only once per `Init`, so one met by both the trigger and the
  // boat is counted once. Driftwood answers false.
  if (afloat && afloat->OnCatch()) Catch(*afloat, afloat->GetObject().Position());
}

void RescueBoat3DController::Catch(RescueBoat3DObstacle& obstacle, Vec3) {
  const auto swimmer = obstacle.Get<RescueBoat3DCharacter>();
  if (!swimmer) return;
  RescueBoat3DController* game = &*instance;
  swimmer->DisablAttachments();
  // The seat is chosen only when the leap is over, so it is picked from those free at that moment.
  tween::LocalMoveYTo(swimmer, kLeapHeight, kLeapSeconds).OnComplete(game, [=] { game->Seat(swimmer); });
  game->survivalsCountText->SetText(std::to_string(++game->survivalsCount));
}

// Takes the first hidden seat. When none is hidden the first seat is used again and changes to the
// newcomer's skin, so `survivals` must not be empty. A seat is shown, and so counts as taken, only
// when `sit_down` runs.
void RescueBoat3DController::Seat(Ref<RescueBoat3DCharacter> swimmer) {
  const auto free = std::ranges::find_if(survivals, [](const Ref<Rig>& seat) { return !seat->GetObject().IsActive(); });
  const Ref<Rig> seat = free == survivals.end() ? survivals.at(0) : *free;
  const auto sit_down = [swimmer, seat] {
    swimmer->GetObject().SetActive(false);
    seat->SetSkin(swimmer->Skin());
    seat->GetObject().SetActive(true);
    CatchParticle(seat->GetObject().Position());
  };
  // Tied to the boat's own speed so that the swimmer can overtake a seat that is moving away.
  swimmer->MoveToObject(&seat->GetObject(), movementSpeed * kFlightToBoatSpeed, {this, sit_down});
}

void RescueBoat3DController::CatchParticle(Vec3 position) { PlayAt(*instance->catchPatricleSystem, position); }

void RescueBoat3DController::HitParticle(Vec3 position) { PlayAt(*instance->hitParticleSystem, position); }

}  // namespace Deepmora
