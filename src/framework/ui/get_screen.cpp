/*
 * Works out the visible world rectangle from the camera's position and half extent, and converts
 * points through whichever camera the search finds.
 */
#include "framework/ui/get_screen.h"

namespace Qor {

using namespace engine;

Ref<Camera> GetScreen::FindCamera() {
  if (const Ref<Camera> main = Camera::Main()) return main;
  const std::vector<Ref<Camera>> all = Camera::All();
  for (const Ref<Camera>& camera : all) {
    if (camera->Name() == "Main Camera") return camera;
  }
  return all.empty() ? nullptr : all.front();
}

Vec3 GetScreen::HalfSize(const Camera& camera) { return {camera.HalfExtent(), 0}; }

// With the camera at x 3 and a half width of 5, the view runs from -2 to 8.
Vec3 GetScreen::MinWorld(const Camera& camera) { return camera.GetObject().Position() - HalfSize(camera); }

Vec3 GetScreen::MaxWorld(const Camera& camera) { return camera.GetObject().Position() + HalfSize(camera); }

Vec3 GetScreen::ScreenToWorldPoint(Vec3 point) { return FindCamera()->ScreenToWorld(Vec2(point), point.z); }

Vec2 GetScreen::WorldToScreenPoint(Vec3 point) { return Vec2(FindCamera()->WorldToScreen(point)); }

}  // namespace Qor
