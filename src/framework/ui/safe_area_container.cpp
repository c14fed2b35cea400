/*
 * Turns the device's safe area from pixels into fractions of the screen and sets them as a
 * rectangle's anchors. The component refits only when the area differs from the last one; the
 * static Refresh does the fitting and remembers nothing.
 */
#include "framework/ui/safe_area_container.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "framework/core/next_frame_call.h"
#include "framework/ui/get_screen.h"

namespace Qor {

using namespace engine;

void SafeAreaContainer::Describe(Fields<SafeAreaContainer>& fields) {
  fields.Add("ignoreX", &SafeAreaContainer::ignoreX);
  fields.Add("ignoreY", &SafeAreaContainer::ignoreY);
}

Box SafeAreaContainer::SafeArea() { return Device::Current().SafeArea(); }

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min, 0}); }

Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max, 0}); }

Vec3 SafeAreaContainer::CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().Center(), 0}); }

void SafeAreaContainer::Refresh(Ref<ui::Rect> rect, bool IgnoreX, bool IgnoreY) {
  const Vec2 size(screen::Size());
  // A screen without size cannot be divided by, so the fit is put off to the next frame and tried
  // again.
  if (size.x < 1 || size.y < 1) return NextFrameCall::Add({rect, [=] { Refresh(rect, IgnoreX, IgnoreY); }});
  const Box area = SafeArea();
  const glm::bvec2 ignored{IgnoreX, IgnoreY};
  // A safe area from y 100 to 1900 on a screen 2000 high gives anchors 0.05 and 0.95.
  rect->SetAnchors(glm::mix(area.min / size, Vec2{0}, ignored), glm::mix(area.max / size, Vec2{1}, ignored));
}

void SafeAreaContainer::Refresh() {
  // lastSafeArea starts empty and equals no box, so the first call goes through.
  if (!container || lastSafeArea == SafeArea()) return;
  lastSafeArea = SafeArea();
  Refresh(container, ignoreX, ignoreY);
}

void SafeAreaContainer::OnWake() {
  container = Get<ui::Rect>();
  if (!container) log::Error("Cannot apply safe area - no RectTransform found on {}", Name());
  Refresh();
}

}  // namespace Qor
