/*
 * Takes one parachuting animal from its drop to its landing. Init picks its look and sets it
 * active, after which OnFrame lowers and sways it. It ends either in the water, found by height,
 * or on the platform, found by an overlap with a tagged collider. Both ways finish in Stop, which
 * reports to the station and closes it after the last animal.
 */
#include "game/flight/station/station_animal.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "game/flight/custom_extensions.h"
#include "game/flight/level/player.h"
#include "game/flight/station/mini_game_station.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using engine::Rig;

constexpr float kSwayDegreesPerFrame = 0.5f;

}  // namespace

void StationAnimal::Describe(engine::Fields<StationAnimal>& fields) {
  fields.Required("m_ParachuteSprites", &StationAnimal::m_ParachuteSprites);
  fields.Add("m_Speed", &StationAnimal::m_Speed);
}

void StationAnimal::OnLoaded() {
  m_Parachute = GetObject().Child(0)->Get<engine::Sprite>();
  m_Animation = Get<Rig>();
}

void StationAnimal::Init(const std::string& rescued) {
  // A name that this rig does not have falls through to a random skin.
  if (std::ranges::count(m_Animation->SkinNames(), rescued) > 0) {
    m_Animation->SetSkin(rescued);
  } else {
    CustomExtensions::SetRandomSkin(*m_Animation);
  }
  m_Animation->Play("Fly", Rig::kLoop);
  // At least one parachute picture is needed, since `at` throws on an empty list.
  m_Parachute->picture =
      m_ParachuteSprites.at(engine::chance::Range(0, static_cast<int>(m_ParachuteSprites.size()) - 1));
  m_Parachute->GetObject().SetActive(true);
  m_Direction = CustomExtensions::SetRandomSign(m_Direction);
  m_IsActive = true;
}

void StationAnimal::OnFrame() {
  // Cleared by Stop, so a landed animal neither sinks further nor lands in the water again.
  if (!m_IsActive) return;
  if (GetObject().Position().y >= WATER_POSITION_Y) {
    Fall();
  } else {
    LandInWater();
  }
}

void StationAnimal::Fall() {
  engine::Object& object = GetObject();
  const auto direction = static_cast<float>(m_Direction);
  object.MoveBy({0, -engine::clock::Delta() * m_Speed, 0});
  object.TurnBy(direction * kSwayDegreesPerFrame);
  // The remainder brings the angle to between -180 and 180, so 350 counts as -10. The sine of half
  // the angle is then compared: a lean of 30 degrees gives about 0.26.
  const float lean = std::sin(glm::radians(std::remainder(object.LocalAngle(), 360.f)) / 2);
  // Multiplying by the direction lets one limit serve both sides, and the sway turns back only
  // when it leans the way it is already turning.
  if (lean * direction >= ROTATAION_VALUE) m_Direction = -m_Direction;
}

void StationAnimal::LandInWater() {
  // The advice is spoken for the first miss only; Open clears the flag for the next round.
  if (!MiniGameStation::isHelped()) Qor::AudioController::PlaySound("p-14", Qor::StreamGroup::VOICE);
  MiniGameStation::SetIsHelped(true);
  m_Animation->Play("WaterLanding");
  // In this scene the animal passes through an extra clip, and ends in an icy idle loop instead of
  // the plain one.
  if (MiniGameStation::mainScene() == Qor::Scenes::GameAvalanche) {
    m_Animation->Queue("WaterInIce");
    m_Animation->Queue("WaterIdleInIce", Rig::kLoop);
  } else {
    m_Animation->Queue("WaterIdle", Rig::kLoop);
  }
  Stop();
}

void StationAnimal::OnOverlapBegin(engine::Collider& other) {
  if (other.GetObject().Tag() != "StationTarget") return;
  m_Animation->Play("GroundLanding");
  m_Animation->Queue("Happy");
  m_Animation->Queue("IdleStand1", Rig::kLoop);
  Player::SetSavedAnimalCount(Player::savedAnimalCount() + 1);
  // The star starts from where the animal touched down; the saved animal is already counted,
  // whether or not a star is free.
  MiniGameStation::SpawnStar(GetObject().Position());
  Stop();
}

void StationAnimal::Stop() {
  // The landing must be counted before IsFinished is asked: the sixth raises the count from 5 to
  // 6, and that closes the station.
  MiniGameStation::CharacterBased();
  m_Parachute->GetObject().SetActive(false);
  m_IsActive = false;
  // Takes out whatever lean the sway had left, so that the landing clips play upright.
  GetObject().SetAngle(0);
  if (MiniGameStation::IsFinished()) MiniGameStation::CloseStation();
}

}  // namespace QorStudio
