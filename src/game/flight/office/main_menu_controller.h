#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace QorStudio {

/// A menu for the flight game on its own: a backdrop picked by chance, music, and an invitation now and then.
/// No shipped scene places it.
class MainMenuController final : public engine::Component {
 public:
  static void Describe(engine::Fields<MainMenuController>& fields);

  void PlaySound();
  void OpenOffice();
  /// All of them, not only this game's.
  void ClearPreferences();

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  std::string BackMusic = "GameBackground";
  /// Templates of the backdrops.
  std::vector<engine::Ref<engine::Object>> m_Zones;
  engine::Ref<engine::Object> m_ZoneContainer;
};

}  // namespace QorStudio
