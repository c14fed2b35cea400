/*
 * Keeps the score of three finales played with the hose: forest fire, avalanche and volcano. In
 * each, a finished target raises the count through the static accessor and then calls Check, which
 * compares it with a total and, once that is reached, takes the hose away and leads to the closing
 * show. The static methods work on the instance claimed in OnWake. The avalanche has two stages,
 * snow and then ice, and a scene at the house before its show.
 */
#include "game/flight/finales/hose_finales.h"

#include "engine/rig/rig_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/placement.h"
#include "game/flight/finales/congratulations.h"
#include "game/flight/finales/first_play_hint.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;
using Qor::StreamGroup;
using Qor_Tutorials::Clean;

namespace Skyvarro::QorStudio {
namespace {

// The casts keep the fraction: 1 done of 4 leaves 0.75, where whole numbers would give 1. The
// total must not be 0.
float ShareLeft(int done, int all) { return 1 - static_cast<float>(done) / static_cast<float>(all); }

// Expects at least one target, since an empty list would divide 0 by 0 and give no number.
template <class Target>
float MeanAlpha(const std::vector<Ref<Target>>& targets) {
  float sum = 0;
  for (const Ref<Target>& target : targets) sum += target->Alpha();
  return sum / static_cast<float>(targets.size());
}

}  // namespace

void MiniGameForestExtinguish::Describe(Fields<MiniGameForestExtinguish>& fields) {
  fields.Required("m_FireHose", &MiniGameForestExtinguish::m_FireHose);
}

void MiniGameForestExtinguish::OnWake() {
  instance.Claim(this);
  // Counts the fires found at this moment. One that is added later would not be in the total.
  m_FiresCount = static_cast<int>(FindAll<ExtinguishableFire>().size());
  ShowFirstPlayHint("TutorialForestExtinguish", Clean(Vec2{0, 0}).SetLoops(2));
}

void MiniGameForestExtinguish::OnFirstFrame() {
  m_FireSource = AudioController::Play("voda").Loop(true).Start();
  AudioController::PlaySound({"p-17", "p-18", "p-19"}, StreamGroup::VOICE);
}

void MiniGameForestExtinguish::Check() {
  MiniGameForestExtinguish& game = *instance;
  // The fire grows quieter with the work: with 3 of 4 fires out, it plays at 0.25.
  game.m_FireSource.Volume(ShareLeft(game.m_ExtinguishCount, game.m_FiresCount));
  if (game.m_ExtinguishCount != game.m_FiresCount) return;
  game.m_FireHose->SetActive(false);
  StopFire();
  Congratulations::EndFinale();
}

void MiniGameAvalancheExtinguish::Describe(Fields<MiniGameAvalancheExtinguish>& fields) {
  using Self = MiniGameAvalancheExtinguish;
  fields.Required("m_IceObjects", &Self::m_IceObjects);
  fields.Required("m_SnowObjects", &Self::m_SnowObjects);
  fields.Required("m_House", &Self::m_House);
  fields.Add("m_Characters", &Self::m_Characters);
  fields.Required("m_Waypoint", &Self::m_Waypoint);
  fields.Required("m_Indicator", &Self::m_Indicator);
  fields.Required("m_FireHose", &Self::m_FireHose);
}

void MiniGameAvalancheExtinguish::OnWake() {
  constexpr float kFirstReminder = 10;
  constexpr float kReminderPeriod = 15;
  instance.Claim(this);
  // Both kinds go into one list, because the indicator and the end of the game depend on snow and
  // ice together.
  m_AllObjects = m_IceObjects;
  m_AllObjects.insert(m_AllObjects.end(), m_SnowObjects.begin(), m_SnowObjects.end());
  // The reminder is due after 10 seconds, then at 25, 40 and so on. SnowSound itself keeps silent
  // once the snow is gone.
  CallLater({this, &MiniGameAvalancheExtinguish::SnowSound}, kFirstReminder, kReminderPeriod);
  ShowFirstPlayHint(kFloodHintKey, Clean(Vec2{-1, -1}).SetLoops(3));
}

void MiniGameAvalancheExtinguish::OnFirstFrame() { AudioController::PlaySound({"p-47", "p-48"}, StreamGroup::VOICE); }

// Melting lowers the alpha, so the share is turned round: two targets at 1 and two at 0 give 0.5.
void MiniGameAvalancheExtinguish::OnFrame() { m_Indicator->value = 1 - MeanAlpha(m_AllObjects); }

void MiniGameAvalancheExtinguish::SnowSound() {
  if (m_ExtinguishCount < std::ssize(m_SnowObjects)) AudioController::PlaySound("p-49", StreamGroup::VOICE);
}

// One count serves both stages. With 3 pieces of snow and 2 of ice, 3 wakes the ice and 5 opens
// the house. The count can't tell the two apart, so the ice has to be set inactive in the scene,
// or ice melted early would pass for snow.
void MiniGameAvalancheExtinguish::Check() {
  MiniGameAvalancheExtinguish& game = *instance;
  if (game.m_ExtinguishCount == std::ssize(game.m_SnowObjects)) {
    for (const Ref<ExtinguishableIce>& ice : game.m_IceObjects) ice->SetActive(true);
  } else if (game.isGameOver()) {
    game.OpenHouse();
  }
}

void MiniGameAvalancheExtinguish::OpenHouse() {
  constexpr float kOpenSeconds = 3;
  m_Indicator->GetObject().SetActive(false);
  m_FireHose->SetActive(false);
  m_House->Play("OpeningDoor");
  m_House->Queue("OpenedDoor");
  for (int id = 0; id < std::ssize(m_Characters); ++id) Run(id);
  // Three seconds cover the run of 2 and the step inside of 1, so the door begins to close as the
  // characters come to rest.
  tween::AfterRealTime(kOpenSeconds, {this, &MiniGameAvalancheExtinguish::CloseHouse});
}

void MiniGameAvalancheExtinguish::Run(int id) {
  constexpr float kSecondsToDoor = 2;
  constexpr float kSecondsInside = 1;
  constexpr float kStepInside = 1;
  constexpr int kBehindHouse = -2;
  const Ref<Rig> character = m_Characters.at(static_cast<std::size_t>(id));
  character->Play("Run", Rig::kLoop);
  tween::MoveTo(character, m_Waypoint->Position(), kSecondsToDoor).OnComplete(this, [this, character] {
    // Changed only at the doorstep, so that the character runs up in front of the house and then
    // goes on behind it.
    character->Get<RigRenderer>()->order = kBehindHouse;
    // The position is read on arrival, which makes the step start from the doorstep and not from
    // where the run began.
    tween::LocalMoveXTo(character, character->GetObject().LocalPosition().x + kStepInside, kSecondsInside)
        .OnComplete(this, [character] { character->Play("Idle1", Rig::kLoop); });
  });
}

void MiniGameAvalancheExtinguish::CloseHouse() {
  constexpr int kDoorTrack = 1;
  m_House->Play("TurnTheLight");
  // The door moves on a track of its own, so it can close while the light's animation plays.
  m_House->Play("ClosingDoor", Rig::kOnce, kDoorTrack);
  m_House->Queue("ClosedDoor", Rig::kOnce, kDoorTrack);
  Congratulations::EndFinale();
}

void MiniGameVolcanoExtinguish::Describe(Fields<MiniGameVolcanoExtinguish>& fields) {
  using Self = MiniGameVolcanoExtinguish;
  fields.Required("m_Indicator", &Self::m_Indicator);
  fields.Required("m_Extinguishables", &Self::m_Extinguishables);
  fields.Required("m_VolcanoParticle", &Self::m_VolcanoParticle);
  fields.Required("m_FireHose", &Self::m_FireHose);
}

void MiniGameVolcanoExtinguish::OnWake() {
  instance.Claim(this);
  m_PiecesCount = static_cast<int>(m_Extinguishables.size());
  m_ParticleSize = m_VolcanoParticle->start_size;
  // An equal share for each pool, which InitParticle takes off. The list must not be empty, since
  // its size is the divisor.
  m_ParticleSizeStep = m_ParticleSize / static_cast<float>(m_PiecesCount);
}

void MiniGameVolcanoExtinguish::OnFirstFrame() {
  m_FireSource = AudioController::Play("ogon").Loop(true).Start();
  AudioController::PlaySound({"p-27", "p-28", "p-29"}, StreamGroup::VOICE);
  ShowFirstPlayHint("TutorialVolcanoExtinguish", Clean(Vec2{0, 0}).SetLoops(3));
}

// Here the alpha rises as the crust forms, so the mean is the progress as it stands.
void MiniGameVolcanoExtinguish::OnFrame() { m_Indicator->value = MeanAlpha(m_Extinguishables); }

// The eruption can end before the last pool. From size 2 with five pools the step is 0.4, and the
// fourth call leaves about 0.4, which is below 0.5 and stops it.
void MiniGameVolcanoExtinguish::InitParticle() {
  constexpr float kSmallestEruption = 0.5f;
  MiniGameVolcanoExtinguish& game = *instance;
  game.m_ParticleSize -= game.m_ParticleSizeStep;
  game.m_VolcanoParticle->start_size = game.m_ParticleSize;
  if (game.m_ParticleSize < kSmallestEruption) game.m_VolcanoParticle->Stop();
}

// The last pool brings the volume to 0 and passes the comparison below. An exact match is enough,
// because a finished target turns inactive and isn't counted again.
void MiniGameVolcanoExtinguish::Check() {
  MiniGameVolcanoExtinguish& game = *instance;
  game.m_FireSource.Volume(ShareLeft(game.m_ExtinguishCount, game.m_PiecesCount));
  if (game.m_ExtinguishCount != game.m_PiecesCount) return;
  game.m_FireHose->SetActive(false);
  game.m_Indicator->GetObject().SetActive(false);
  Congratulations::EndFinale();
}

}  // namespace Skyvarro::QorStudio
