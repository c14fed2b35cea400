#pragma once

#include <string_view>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"

class LevelButton;

namespace Qor_Tutorials {
class Finger;
}

/// Lays the map out by the stored level counter, which is the index of the last open button.
class LevelProgression final : public engine::Component {
 public:
  static constexpr std::string_view unlockedLevelCountKey = "SKYVARRO_UNLOCKED_LEVELS";
  static constexpr std::string_view shownLevelTutorialKey = "SHOWN_MAP_FINGER_TUTORIAL";

  static inline engine::StaticRef<LevelProgression> Instance;

  static void Describe(engine::Fields<LevelProgression>& fields);

  /// For any win, a replay too. It may be called in any scene; the map shows it at its next lay-out.
  static void UnlockNewLevel();

  void ActivateButtons();
  /// `levels`, and then `extraLevels`.
  std::vector<engine::Ref<LevelButton>> AllLevels() const;

 private:
  void OnLoaded() override;
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;

  engine::Routine ShowFingerTutorial(float delay);

  /// In the order in which they open.
  std::vector<engine::Ref<LevelButton>> levels;
  /// Open from the start.
  std::vector<engine::Ref<LevelButton>> extraLevels;
  int unlockedLevelCount = 0;
  engine::Ref<Qor_Tutorials::Finger> finger;
};
