/*
 * Carries rocks along belts, throws them off the end, shows the sliced count on a gauge and offers
 * the finale in a popup. During the ride a tween moves the rock while m_IsActive stays false,
 * which keeps both gravity and the blade off it; LeaveBelt then hands it to the base class's
 * flight. The manager adds belt sounds, belt animations and the gauge to the base puzzle's Init,
 * Stop and count.
 */
#include "game/flight/puzzles/slicing/rocks.h"

#include "engine/core/chance.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/flight/puzzles/finale.h"
#include "game/shell/scenes.h"

namespace QorStudio {
namespace {

using engine::Ref;
using Qor::AudioController;

constexpr float kRideSeconds = 3;
constexpr float kRideLead = 1.5f;  // how much further behind its parent the ride starts than it ends ahead
constexpr float kSlowest = 2.5f, kFastest = 4;
constexpr float kToss = 1.5f;
constexpr float kBeltVolume = 0.5f;

}  // namespace

void SliceRockObject::SpawnObject(Ref<engine::Object> spawnPosition, std::string_view skin) {
  const engine::Vec3 end = spawnPosition->LocalPosition();
  // The rock joins the parent of the belt's end first, so that start and end are measured in the
  // same space.
  GetObject().SetParent(spawnPosition->Parent(), engine::Keep::Local);
  // An end at x = 4 gives a start at -5.5, a ride of 9.5 units.
  GetObject().SetLocalPosition({-kRideLead - end.x, end.y, end.z});
  Appear(skin);
  m_MovingTween =
      engine::tween::LocalMoveTo(this, end, kRideSeconds).Linear().OnComplete(this, &SliceRockObject::LeaveBelt);
}

void SliceRockObject::LeaveBelt() {
  // The world position decides, as the local one only tells the place along the belt.
  const float inwards = GetObject().Position().x > 0 ? -1 : 1;
  Throw({inwards * engine::chance::Range(kSlowest, kFastest), kToss, 0});
}

void SliceRockObject::Fall() {
  SlicePiece::Fall();
  // A ride left running would keep moving the rock and finally throw it through LeaveBelt.
  m_MovingTween.Pause();
  // A rock still on the belt is not active yet, and OnFrame lets only active pieces drop.
  m_IsActive = true;
}

void SliceRockObject::Disable() {
  // Otherwise the finished tween would throw a rock that is already back in the pool.
  m_MovingTween.Kill();
  SlicePiece::Disable();
}

void SliceRockManager::Describe(engine::Fields<SliceRockManager>& fields) {
  fields.Inherit<SlicePuzzle>();
  fields.Required("m_SpawnPoints", &SliceRockManager::m_SpawnPoints);
  fields.Required("m_Conveyers", &SliceRockManager::m_Conveyers);
  fields.Required("m_EndScene", &SliceRockManager::m_EndScene);
  fields.Required("m_FillImage", &SliceRockManager::m_FillImage);
}

void SliceRockManager::Init() {
  SlicePuzzle::Init();
  // Init can run again through Open; sounds from an earlier run are stopped before their handles
  // are overwritten.
  SilenceBelts();
  m_ConveyerLeftSource = AudioController::PlaySound("konveeer 1", Qor::StreamGroup::FX, kBeltVolume, true);
  m_ConveyerRightSource = AudioController::PlaySound("konveeer 2", Qor::StreamGroup::FX, kBeltVolume, true);
}

void SliceRockManager::SpawnObject() {
  const Ref<engine::Object> point = Qor::Utils::GetRandomElement(m_SpawnPoints);
  if (const auto rock = GetSliceObject().As<SliceRockObject>()) rock->SpawnObject(point, RandomSkin());
}

void SliceRockManager::AdjustSliceCount() {
  // The base counts first, so the gauge includes this slice. On the last one it also stops the
  // puzzle before the gauge is filled.
  SlicePuzzle::AdjustSliceCount();
  m_FillImage->SetFillAmount(static_cast<float>(SlicedCount()) / REQUIRED_SLICE_COUNT);
}

void SliceRockManager::Stop() {
  for (const Ref<engine::Rig>& belt : m_Conveyers) belt->PlayNothing();
  SlicePuzzle::Stop();
  SilenceBelts();
}

void SliceRockManager::SilenceBelts() {
  if (m_ConveyerLeftSource) m_ConveyerLeftSource.Stop();
  if (m_ConveyerRightSource) m_ConveyerRightSource.Stop();
}

void SliceRockManager::Leave() { OfferFinale(this, m_EndScene); }

void MiniGameRefillRockSlice::Describe(engine::Fields<MiniGameRefillRockSlice>& fields) {
  fields.Inherit<MiniGame>();
  fields.Required("m_Sounds", &MiniGameRefillRockSlice::m_Sounds);
  fields.Required("m_SliceManager", &MiniGameRefillRockSlice::m_SliceManager);
  fields.Operation("HidePanel", &MiniGameRefillRockSlice::HidePanel);
}

void MiniGameRefillRockSlice::OnWake() {
  instance.Claim(this);
  Open();
}

void MiniGameRefillRockSlice::OnFirstFrame() { AudioController::PlaySound(m_Sounds, Qor::StreamGroup::VOICE); }

void MiniGameRefillRockSlice::Open() {
  m_SliceManager->HideSlices();
  m_SliceManager->Init();
}

}  // namespace QorStudio
