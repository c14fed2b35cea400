/*
 * Keeps a per-run list of time scales and sets the engine's clock to the newest of them, or to 1
 * when none is left.
 */
#include "game/flight/level/time_manager.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/scene/scenes.h"

namespace QorStudio {
namespace {

engine::PerRun<std::vector<float>> m_ScaleQueue;

void Apply() { engine::clock::SetScale(m_ScaleQueue->empty() ? 1 : m_ScaleQueue->back()); }

}  // namespace

void TimeManager::SetScale(float value) {
  m_ScaleQueue->clear();
  AddScale(value);
}

void TimeManager::AddScale(float value) {
  m_ScaleQueue->push_back(value);
  Apply();
}

void TimeManager::RemoveScale(float value) {
  // Compares floats exactly. From 0.5, 0, 0.5, removing 0.5 leaves 0, so the clock then runs at 0.
  std::erase(*m_ScaleQueue, value);
  Apply();
}

void TimeManager::OnEnable() { Listen(engine::scenes::OnActiveChanged(), {this, &TimeManager::OnActiveSceneChanged}); }

void TimeManager::OnActiveSceneChanged(engine::Scene&) {
  m_ScaleQueue->clear();
  Apply();
}

}  // namespace QorStudio
