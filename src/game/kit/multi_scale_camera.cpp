/*
 * Works out the main camera's size on the first frame from the layout's resolution and the
 * screen's shape. `SHOW_ALL` leaves the camera as it is.
 */
#include "game/kit/multi_scale_camera.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;

void MultiScaleCamera::Describe(Fields<MultiScaleCamera>& fields) {
  fields.Required("desiredWidth", &MultiScaleCamera::desiredWidth);
  fields.Required("desiredHeight", &MultiScaleCamera::desiredHeight);
  fields.Add("pixelsToUnits", &MultiScaleCamera::pixelsToUnits);
  fields.Add("scalePolicy", &MultiScaleCamera::scalePolicy);
}

void MultiScaleCamera::OnFirstFrame() {
  if (scalePolicy == ScalePolicy::SHOW_ALL) return;
  Camera& camera = *Camera::Main();
  if (scalePolicy == ScalePolicy::EXACT_FIT || scalePolicy == ScalePolicy::STRETCH) {
    camera.forced_aspect = desiredWidth / desiredHeight;
  }
  camera.size = CameraSize();
}

float MultiScaleCamera::CameraSize() const {
  const float whole_height = desiredHeight * 0.5f / pixelsToUnits;
  // The half height at which the layout's full width just fits: 1920 × 1080 at 100 pixels a unit
  // has a half height of 5.4, and a 4:3 screen needs 7.2.
  const float whole_width = whole_height * (desiredWidth / desiredHeight) / screen::Aspect();
  switch (scalePolicy) {
    case ScalePolicy::FIXED_HEIGHT:
    case ScalePolicy::STRETCH:
      return whole_height;
    case ScalePolicy::FIXED_WIDTH:
      return whole_width;
    case ScalePolicy::NO_BORDER:
    case ScalePolicy::EXACT_FIT:
      // The smaller size crops the layout rather than showing anything beyond it.
      return std::min(whole_height, whole_width);
    default:
      return 0;
  }
}
