/*
 * Picks a correction row by the screen's shape and rescales the camera from it. A screen of the
 * designed shape, a row of type 0 or no matching row leaves the size alone.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace Qor {
namespace {

float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

}  // namespace

void SmartAspectRatio::Aspect::Describe(engine::Fields<Aspect>& fields) {
  fields.Required("x", &Aspect::x);
  fields.Required("y", &Aspect::y);
  fields.Add("type", &Aspect::type);
}

void SmartAspectRatio::Describe(engine::Fields<SmartAspectRatio>& fields) {
  fields.Add("defaultAspectX", &SmartAspectRatio::defaultAspectX);
  fields.Add("defaultAspectY", &SmartAspectRatio::defaultAspectY);
  fields.Add("aspects", &SmartAspectRatio::aspects);
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  // With size 7, a designed ratio of 1.5 and an actual one of 2, fraction 0 gives 7, 1 gives 10.5
  // / 1.75 = 6, and 2 gives 10.5 / 2 = 5.25.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::OnWake() {
  const engine::Pixels screen = engine::screen::Size();
  const bool wide = screen.x > screen.y;
  // Longer side over shorter, so at least 1 whichever way the screen is turned.
  const float ratio = wide ? Ratio(screen.x, screen.y) : Ratio(screen.y, screen.x);
  const float designed = wide ? Ratio(defaultAspectX, defaultAspectY) : Ratio(defaultAspectY, defaultAspectX);
  if (engine::Near(ratio, designed)) return;

  // In hundredths: the screen's ratio rounded, the rows' cut.
  const float hundredths = std::nearbyint(ratio * 100);
  // Cutting lets an exact match pass: a 4:3 screen rounds to 133, and the 4:3 row's 133.33 is cut
  // to 133 as well.
  const auto row = std::ranges::find_if(
      aspects, [&](const Aspect& aspect) { return std::trunc(Ratio(aspect.x * 100, aspect.y)) <= hundredths; });
  if (row != aspects.end() && row->type != 0) {
    const auto camera = Get<engine::Camera>();
    camera->size = SizeForAspect(camera->size, camera->Aspect(), row->type, designed);
  }
  Remove();
}

}  // namespace Qor
