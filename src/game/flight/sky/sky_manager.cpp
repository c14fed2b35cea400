/*
 * Cross-fades a ring of sky sprites without end. A routine asks SetState for the next sky, raises
 * that sky's alpha from 0 until the fade time is over, and then moves on by one. The sky that has
 * just faded in becomes the opaque one at the back of the next fade.
 */
#include "game/flight/sky/sky_manager.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"

namespace QorStudio {
namespace {

void Show(engine::Sprite& sky, float z) {
  sky.color = engine::kWhite;
  sky.GetObject().SetLocalPosition({0, 0, z});
  sky.GetObject().SetActive(true);
}

}  // namespace

void SkyManager::Describe(engine::Fields<SkyManager>& fields) {
  fields.Add("m_StateTime", &SkyManager::m_StateTime);
  fields.Add("m_UpdateSmoothness", &SkyManager::m_UpdateSmoothness);
}

void SkyManager::OnWake() {
  // A fade needs two skies. With no children the modulo in Cycle would also divide by zero.
  if (GetObject().ChildCount() <= 1) SetEnabled(false);
}

void SkyManager::OnFirstFrame() {
  for (const auto& child : GetObject().Children()) {
    m_SkySprites.push_back(child->Get<engine::Sprite>());
    child->SetActive(false);
  }
  Start(Cycle());
}

engine::Routine SkyManager::Cycle() {
  while (true) {
    // The state starts at -1, so the first pass selects sky 0. With three skies the pairs are 0
    // and 1, 1 and 2, 2 and 0.
    const auto next = SetState((m_CurrentState + 1) % GetObject().ChildCount());
    const float began = engine::clock::RealTime();
    for (float progress = 0; progress <= 1;) {
      // Show has just made this sky opaque; its alpha drops to 0 here before the routine first
      // waits, so it does not flash up.
      next->color.a = progress;
      progress = (engine::clock::RealTime() - began) / m_StateTime;
      co_await engine::Seconds{m_UpdateSmoothness};
    }
  }
}

engine::Ref<engine::Sprite> SkyManager::SetState(int id) {
  const auto sky = [&](int index) { return m_SkySprites[static_cast<std::size_t>(index) % m_SkySprites.size()]; };
  // Hiding must come before showing: with two skies, the one hidden here is also the next to fade
  // in.
  if (m_CurrentState >= 0) sky(m_CurrentState)->GetObject().SetActive(false);
  m_CurrentState = id;
  Show(*sky(id), 0.0001f);
  Show(*sky(id + 1), 0);
  return sky(id + 1);
}

}  // namespace QorStudio
