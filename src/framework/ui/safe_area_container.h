#pragma once

#include "engine/ui/rect.h"

namespace Qor {

/// Keeps the anchors of its rectangle, whose parent fills the screen, clear of notches and rounded corners.
class SafeAreaContainer final : public engine::Component {
 public:
  static void Describe(engine::Fields<SafeAreaContainer>& fields);

  /// In pixels.
  static engine::Box SafeArea();

  // As the camera of `GetScreen` sees it.
  static engine::Vec3 MinSafeAreaWorld();
  static engine::Vec3 MaxSafeAreaWorld();
  static engine::Vec3 CenterSafeAreaWorld();
  static float left() { return MinSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float top() { return MaxSafeAreaWorld().y; }

  /// Fits any rectangle, once. Along an ignored axis it spans the whole screen.
  static void Refresh(engine::Ref<engine::ui::Rect> rect, bool IgnoreX = false, bool IgnoreY = false);
  /// If the safe area has changed. It does this by itself in every frame.
  void Refresh();

  bool ignoreX = false, ignoreY = false;

 private:
  void OnWake() override;
  void OnFrame() override { Refresh(); }

  engine::Ref<engine::ui::Rect> container;
  std::optional<engine::Box> lastSafeArea;
};

}  // namespace Qor
