/*
 * Sorts the screen's aspect ratio into a class and lets components act on it.
 * `AspectManager::Init` puts the class into the per-run state, and the components compare their
 * own class with it on waking or at their first frame, so it has to run before them. The pixel
 * overload of `GetAspectRatio` changes only the stored resolution, never the class.
 */
#include "game/kit/aspect_manager.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

struct State {
  AspectManager::AspectRatio currentAspectRatio;
  Vec2 resolution{0};
};
PerRun<State> state;

bool IsCurrent(AspectManager::Type type) { return type == state->currentAspectRatio.m_Type; }

}  // namespace

// A pair that matches none of these, such as 3:2, keeps the type it had, which on a new object is
// `Resolution_4x3`.
void AspectManager::AspectRatio::Init() {
  const Pixels pair{m_Width, m_Height};
  if (pair == Pixels{2, 1}) m_Type = Type::Resolution_18x9;
  if (pair == Pixels{16, 10}) m_Type = Type::Resolution_16x10;
  if (pair == Pixels{16, 9}) m_Type = Type::Resolution_16x9;
  if (pair == Pixels{4, 3}) m_Type = Type::Resolution_4x3;
  log::Info("{}", NameOf(m_Type));
}

std::string AspectManager::AspectRatio::ToString() const { return fmt::format("{}:{}", m_Width, m_Height); }

void AspectManager::Init() {
  state->currentAspectRatio = GetAspectRatio(screen::Aspect());
  state->currentAspectRatio.Init();
}

const AspectManager::AspectRatio& AspectManager::currentAspectRatio() { return state->currentAspectRatio; }

Vec2 AspectManager::resolution() { return state->resolution; }

// Runs from wide to narrow, so the first test that holds decides: 1.72 is already 16:9, and all
// below 1.5, upright screens included, becomes 4:3.
AspectManager::AspectRatio AspectManager::GetAspectRatio(float aspect) {
  if (aspect >= 2) return {2, 1};
  if (aspect >= 1.7f) return {16, 9};
  if (aspect >= 1.6f) return {16, 10};
  if (aspect >= 1.5f) return {3, 2};
  return {4, 3};
}

AspectManager::AspectRatio AspectManager::GetAspectRatio(int x, int y) {
  state->resolution = Vec2(x, y);
  // Takes the first height whose width is whole to two decimals: for 1280 by 800, heights 1 to 4
  // give 1.6, 3.2, 4.8 and 6.4, and 5 gives 8.
  for (int height = 1; height <= y; ++height) {
    const double width = static_cast<double>(x) / y * height;
    if (std::round(width * 100) == std::round(width) * 100) return {static_cast<int>(std::lround(width)), height};
  }
  return {};
}

void AspectObject::Describe(Fields<AspectObject>& fields) { fields.Add("m_AspectRatio", &AspectObject::m_AspectRatio); }

void AspectObject::OnFirstFrame() { GetObject().SetActive(IsCurrent(m_AspectRatio)); }

void AspectAction::Describe(Fields<AspectAction>& fields) {
  fields.Add("m_AspectRatio", &AspectAction::m_AspectRatio);
  fields.Add("m_Event", &AspectAction::m_Event);
}

void AspectAction::OnWake() {
  if (!IsCurrent(m_AspectRatio)) return;
  // The calls come before the activation, so the object ends up active even if one of them
  // switched it off.
  m_Event();
  GetObject().SetActive(true);
}

void AspectCamera::AspectCameraOverrides::Describe(Fields<AspectCameraOverrides>& fields) {
  fields.Required("type", &AspectCameraOverrides::type);
  fields.Required("size", &AspectCameraOverrides::size);
}

void AspectCamera::Describe(Fields<AspectCamera>& fields) {
  fields.Add("cameraOverrides", &AspectCamera::cameraOverrides);
}

void AspectCamera::OnFirstFrame() {
  // The first entry for the class wins; without one the camera keeps its size.
  const auto found = std::ranges::find_if(cameraOverrides, IsCurrent, &AspectCameraOverrides::type);
  if (found != cameraOverrides.end()) Get<Camera>()->size = found->size;
}
