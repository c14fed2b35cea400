/*
 * Drifts a set of clouds to the right and wraps each to the left edge with a new height, size and
 * speed. Separately, it turns a count of sun hits into a daylight tint, a veil alpha and an event
 * that tells listeners whether the sun is eclipsed. Enabling the manager sets the count back to 0,
 * so the colour component must already have been fetched on waking.
 */
#include "game/flight/sky/clouds_manager.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "framework/ui/get_screen.h"
#include "game/flight/sky/tint.h"

namespace QorStudio {
namespace {

engine::PerRun<engine::Event<bool>> on_solar_eclipsed;

float RandomSpeed() { return engine::chance::Range(0.3f, 0.8f); }

}  // namespace

void CloudsManager::Describe(engine::Fields<CloudsManager>& fields) {
  fields.Add("m_MinY", &CloudsManager::m_MinY);
  fields.Add("m_MaxY", &CloudsManager::m_MaxY);
  fields.Required("m_RightBorder", &CloudsManager::m_RightBorder);
  fields.Required("m_Sun", &CloudsManager::m_Sun);
  fields.Required("m_ColorStates", &CloudsManager::m_ColorStates);
  fields.Required("m_AlphaStates", &CloudsManager::m_AlphaStates);
  fields.Required("m_FadeBackground", &CloudsManager::m_FadeBackground);
  fields.Add("selectedCamera", &CloudsManager::selectedCamera);
  fields.Operation("SetSunFade", &CloudsManager::SetSunFade);
}

engine::Event<bool>& CloudsManager::OnSolarEclipsed() { return *on_solar_eclipsed; }

void CloudsManager::OnWake() {
  m_GlobalColor = Get<GlobalColor>();
  m_Clouds = GetObject().Children();
  // Speeds are matched to clouds by index, so both lists must keep the same length and order.
  m_CloudsSpeed.resize(m_Clouds.size());
  std::ranges::generate(m_CloudsSpeed, RandomSpeed);
  if (!selectedCamera) selectedCamera = engine::Camera::Main();
  m_Sun->Init(this);
}

void CloudsManager::OnFrame() {
  for (std::size_t i = 0; i < m_Clouds.size(); ++i) {
    engine::Object& cloud = *m_Clouds[i];
    cloud.MoveBy({m_CloudsSpeed[i] * engine::clock::Delta(), 0, 0});
    if (cloud.Position().x < m_RightBorder->Position().x) continue;
    // It re-enters from three units beyond the screen's left edge, so that it drifts in.
    cloud.SetXY({Qor::GetScreen::left() - 3, engine::chance::Range(m_MinY, m_MaxY)});
    cloud.SetLocalScale(engine::chance::Range(0.4f, 1.4f));
    m_CloudsSpeed[i] = RandomSpeed();
  }
}

void CloudsManager::SetSunFade(int value) {
  m_SunHitCount = value;
  // The clamped count picks the state: a value of 6 gives state 4 and -1 gives state 0. Both lists
  // therefore need SUN_HIT_COUNT + 1 entries, five in all, or `at` throws.
  const auto state = static_cast<std::size_t>(sunHitCount());
  m_GlobalColor->SetColor(m_ColorStates.at(state));
  m_FadeBackground->SetAlpha(m_AlphaStates.at(state));
  OnSolarEclipsed()(value >= SUN_HIT_COUNT);
}

}  // namespace QorStudio
