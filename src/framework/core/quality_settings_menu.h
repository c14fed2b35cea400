#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "framework/ui/pointer_click_handler.h"

namespace Qor {

/// Steps through the device's quality levels. A choice is stored at once, and takes effect when the menu closes.
/// No shipped scene places it.
class QualitySettingsMenu : public engine::Component {
 public:
  static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

  static void Describe(engine::Fields<QualitySettingsMenu>& fields);

  /// Clamped to the levels there are.
  void SetLevel(int level);
  void IncreaseLevel() { SetLevel(targetLevel + 1); }
  void DecreseLevel() { SetLevel(targetLevel - 1); }

 protected:
  virtual std::string GetLevelName(int level) const;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Text> levelName;
  engine::Ref<engine::ui::Rect> fillProgress;
  engine::Ref<PointerClickHandler> increaseLevel, decreaseLevel;

  int targetLevel = 0;
  int levelCount = 0;  // the highest level
};

}  // namespace Qor
