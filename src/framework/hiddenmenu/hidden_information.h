#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace Qor {

/// The way into the tester menu: six taps on this object within eight seconds, and then the access code.
class HiddenInformation final : public engine::Component, public engine::ui::ClickTarget {
 public:
  class AccessWindow;
  class HiddenWindow;
  class TestHelper;

  static void Describe(engine::Fields<HiddenInformation>& fields);

  /// Replaces the active scene by the empty scene "HiddenMenu", and asks for the code there.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  /// Loads that scene without the scene loader and its fade, and sees to it that it takes taps.
  static void ReturnTo(const std::string& scene);

  /// A menu has been built in this run.
  static bool isOpened();
  static void SetOpened(bool opened);
  /// Each listener adds one line to the menu's column of controls.
  static engine::Event<engine::Ref<engine::Object>>& onCreateGUI();

  void ClearCountClicks() { clicksInRow = 0; }

  bool active = true;

 private:
  void OnPointerClick(const engine::ui::Pointer&) override;

  int clicksInRow = 0;
};

}  // namespace Qor
