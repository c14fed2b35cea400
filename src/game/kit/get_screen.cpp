/*
 * Converts between pixels and world positions through a camera looked up afresh at each call, so
 * the edges follow it when it moves or is replaced.
 */
#include "game/kit/get_screen.h"

#include <ranges>

#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

/// Kept only so that measuring in every frame allocates nothing.
PerRun<std::vector<Ref<Camera>>> cameras;

Camera& MeasuringCamera() {
  Camera::ListAll(*cameras);
  // Goes from the back, so the last listed of several cameras with that name wins.
  for (const Ref<Camera>& camera : *cameras | std::views::reverse) {
    if (camera->Name() == GetScreen::cameraName) return *camera;
  }
  return *Camera::Main();
}

}  // namespace

// Pixel (0, 0) gives the left and bottom edges, the screen's size the right and top.
float GetScreen::left() { return ScreenToWorldPoint(Vec2(0)).x; }
float GetScreen::bottom() { return ScreenToWorldPoint(Vec2(0)).y; }
float GetScreen::right() { return ScreenToWorldPoint(Vec2(screen::Size())).x; }
float GetScreen::top() { return ScreenToWorldPoint(Vec2(screen::Size())).y; }

Vec3 GetScreen::ScreenToWorldPoint(Vec3 point) { return MeasuringCamera().ScreenToWorld(Vec2(point), point.z); }

Vec2 GetScreen::WorldToScreenPoint(Vec3 point) { return Vec2(MeasuringCamera().WorldToScreen(point)); }
