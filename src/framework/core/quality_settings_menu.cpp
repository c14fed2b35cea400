/*
 * Shows the chosen quality level as a name and a bar, and moves it with two buttons. OnWake puts
 * the stored level on the device, OnEnable takes the device's level as the starting choice, and
 * OnDisable hands the choice back. SetLevel is the one place that changes `targetLevel`, so text,
 * bar and stored value stay in step.
 */
#include "framework/core/quality_settings_menu.h"

#include "engine/core/prefs.h"
#include "engine/device/device.h"

namespace Qor {

using engine::Device;

void QualitySettingsMenu::Describe(engine::Fields<QualitySettingsMenu>& fields) {
  fields.Required("levelName", &QualitySettingsMenu::levelName);
  fields.Required("fillProgress", &QualitySettingsMenu::fillProgress);
  fields.Required("increaseLevel", &QualitySettingsMenu::increaseLevel);
  fields.Required("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
}

void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = engine::Clamp(level, 0, levelCount);
  engine::Box anchors = fillProgress->Anchors();
  // The bar's right edge is the level's share of the highest one: with six levels, level 2 gives 2
  // / 5 = 0.4.
  anchors.max.x = engine::InverseLerp(0, static_cast<float>(levelCount), static_cast<float>(targetLevel));
  fillProgress->SetAnchors(anchors);
  levelName->text = GetLevelName(targetLevel);
  engine::Prefs::SetInt(settingLevelPref, targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
  return Device::Current().quality_levels.at(static_cast<std::size_t>(level));
}

void QualitySettingsMenu::OnWake() {
  Device& device = Device::Current();
  // Set first, because the clamps here and in SetLevel depend on it; six names give 5.
  levelCount = static_cast<int>(device.quality_levels.size()) - 1;
  // Without a stored level the device keeps its own. The clamp covers a stored number beyond the
  // present list.
  device.quality_level = engine::Clamp(engine::Prefs::GetInt(settingLevelPref, device.quality_level), 0, levelCount);
  increaseLevel->OnClick({this, [this](const engine::ui::Pointer&) { IncreaseLevel(); }});
  decreaseLevel->OnClick({this, [this](const engine::ui::Pointer&) { DecreseLevel(); }});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Device::Current().quality_level); }

void QualitySettingsMenu::OnDisable() { Device::Current().quality_level = targetLevel; }

}  // namespace Qor
