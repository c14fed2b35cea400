/*
 * Moves the child objects sideways and sends those that reach the border back to the start with a
 * new height, size and speed. `OnWake` gathers the children and draws their speeds, and the
 * physics step then walks both lists with one index, so neither may be reordered or shortened
 * alone.
 */
#include "game/laboratory/boat/clouds_manager.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "game/kit/get_screen.h"

using namespace engine;

namespace Deepmora::QorStudio {

void CloudsManager::Describe(Fields<CloudsManager>& fields) {
  fields.Add("m_MinY", &CloudsManager::m_MinY);
  fields.Add("m_MaxY", &CloudsManager::m_MaxY);
  fields.Add("m_MinSpeed", &CloudsManager::m_MinSpeed);
  fields.Add("m_MaxSpeed", &CloudsManager::m_MaxSpeed);
  fields.Add("m_MinSize", &CloudsManager::m_MinSize);
  fields.Add("m_MaxSize", &CloudsManager::m_MaxSize);
  fields.Required("m_SideBorder", &CloudsManager::m_SideBorder);
  fields.Add("m_Direction", &CloudsManager::m_Direction);
  fields.Add("m_SpawnOffset", &CloudsManager::m_SpawnOffset);
}

// Every direction but 1 is taken as leftward here and in `CheckPosition`, while the physics step
// multiplies by the number itself, so -1 is the value that suits both.
float CloudsManager::GetBasePosition() const {
  return m_Direction == 1 ? GetScreen::left() - m_SpawnOffset : GetScreen::right() + m_SpawnOffset;
}

// The border must lie ahead of the base position in the direction of travel, or a cloud would
// start over at every step.
bool CloudsManager::CheckPosition(float position) const {
  return m_Direction == 1 ? position >= m_SideBorder : position <= m_SideBorder;
}

void CloudsManager::OnWake() {
  m_Clouds = GetObject().Children();
  while (m_CloudsSpeed.size() < m_Clouds.size()) m_CloudsSpeed.push_back(RandomSpeed());
  // Taken once, so a later change of the screen's edges does not move the starting point.
  m_BasePosition = GetBasePosition();
}

void CloudsManager::OnPhysicsStep() {
  for (std::size_t i = 0; i < m_Clouds.size(); ++i) {
    const float x =
        m_Clouds[i]->LocalPosition().x + static_cast<float>(m_Direction) * m_CloudsSpeed[i] * clock::Delta();
    m_Clouds[i]->SetLocalX(x);
    if (CheckPosition(x)) StartOver(i);
  }
}

float CloudsManager::RandomSpeed() const { return chance::Range(m_MinSpeed, m_MaxSpeed); }

void CloudsManager::StartOver(std::size_t cloud) {
  m_Clouds[cloud]->SetLocalXY({m_BasePosition, chance::Range(m_MinY, m_MaxY)});
  m_Clouds[cloud]->SetLocalScale(chance::Range(m_MinSize, m_MaxSize));
  m_CloudsSpeed[cloud] = RandomSpeed();
}

}  // namespace Deepmora::QorStudio
