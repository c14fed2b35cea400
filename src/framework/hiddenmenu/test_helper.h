#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/ui/router.h"
#include "framework/hiddenmenu/hidden_information.h"

namespace Qor {

/// The test overlay: frame rate, a slider for the game's speed, and the errors logged since it was switched on.
/// It lives on the service container. Its rectangles are in pixels, y down.
class HiddenInformation::TestHelper final : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Record(const engine::log::Entry& entry);
  void AddLogLine(std::string_view prefix, std::string_view line);
  void CountAd(bool visible);

  void FollowFinger();
  void Measure();

  void Widgets();
  void TimeScaleSlider();
  void ErrorsLog();
  void OpenErrorsLog();
  void CloseErrorsLog();

  engine::debug_gui::Rect mainBtnRect;
  engine::debug_gui::Rect systemInfoRect;
  engine::debug_gui::Style style;
  bool open = true;
  bool drag = false;
  engine::Vec2 startTouch;  // from the button's centre to the finger

  std::string totalSystemInfo;
  int interShownCount = 0;
  int lastFPS = 0;
  float nextUpdateTime = 0;
  bool firstChange = false;

  std::string errorsList;
  int errorsCount = 0;
  int additionalLine = 0;  // a guess at how many lines wrapping adds

  bool openErrorsLog = false;
  std::string errorContent;
  engine::debug_gui::Rect errorContentRect;
  engine::Vec2 scrollPosition;
  engine::Ref<engine::ui::Router> eventSystem;  // switched off while the log is open
};

}  // namespace Qor
