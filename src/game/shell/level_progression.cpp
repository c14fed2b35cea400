/*
 * Turns one stored counter into the state of all buttons on the map. UnlockNewLevel raises the
 * counter, and ActivateButtons reads it at each lay-out. OnLoaded refuses an empty list of levels,
 * which the choice of a highlighted button and the finger hint rely on.
 */
#include "game/shell/level_progression.h"

#include <algorithm>
#include <limits>

#include "engine/core/chance.h"
#include "engine/core/prefs.h"
#include "engine/core/run.h"
#include "game/kit/finger.h"
#include "game/kit/finger_manager.h"
#include "game/shell/level_button.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kFingerDelay = 1.5f;
constexpr float kFingerShrink = 3;

/// The map has been laid out before in this run.
PerRun<bool> sceneOpened;

}  // namespace

void LevelProgression::Describe(Fields<LevelProgression>& fields) {
  fields.Required("levels", &LevelProgression::levels);
  fields.Add("extraLevels", &LevelProgression::extraLevels);
}

void LevelProgression::UnlockNewLevel() {
  const int count = Prefs::GetInt(unlockedLevelCountKey);
  // At the largest int the counter stays put instead of overflowing.
  if (count < std::numeric_limits<int>::max()) Prefs::SetInt(unlockedLevelCountKey, count + 1);
}

void LevelProgression::OnLoaded() {
  if (levels.empty()) throw ContentError("a map needs at least one button in `levels`");
}

void LevelProgression::OnFirstFrame() {
  ActivateButtons();
  Qor::AudioController::PlayMusic("Loop 26 song");
  if (Prefs::GetInt(shownLevelTutorialKey) == 0) Start(ShowFingerTutorial(kFingerDelay));
}

std::vector<Ref<LevelButton>> LevelProgression::AllLevels() const {
  std::vector<Ref<LevelButton>> all = levels;
  all.insert(all.end(), extraLevels.begin(), extraLevels.end());
  return all;
}

void LevelProgression::ActivateButtons() {
  // A negative counter counts as 0, so the first button is open in any case.
  unlockedLevelCount = std::max(0, Prefs::GetInt(unlockedLevelCountKey));
  // Everything is stilled first, so that a repeated lay-out leaves no earlier highlight running.
  for (const Ref<LevelButton>& button : AllLevels()) button->Rest();

  const int count = static_cast<int>(levels.size());
  for (int i = count - 1; i >= 0; --i) {
    const bool unlocked = i <= unlockedLevelCount;
    // With a counter of 2, buttons 0 to 2 are open. The first lay-out of a run animates all three,
    // later ones only button 2.
    levels[i]->SetActive(unlocked, *sceneOpened ? i == unlockedLevelCount : unlocked);
  }
  for (const Ref<LevelButton>& button : extraLevels) button->SetActive(true, true);

  // Once the counter has passed the last button, a random one of the levels is marked: with 5
  // levels, that starts at a counter of 5.
  levels[unlockedLevelCount < count ? unlockedLevelCount : chance::Range(0, count)]->Highlight();
  *sceneOpened = true;
}

Routine LevelProgression::ShowFingerTutorial(float delay) {
  using Qor_Tutorials::FingerAnimations;
  co_await Seconds{delay};

  finger = FingerManager::GetAvaliableFinger();
  finger->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
  Object& hand = finger->GetObject();
  hand.SetParent(&levels.front()->GetObject());
  // Position and scale are local, so they are set after the hand has its new parent: it sits at
  // the button's origin, at a third of its former scale.
  hand.SetLocalPosition({});
  hand.SetLocalScale(hand.LocalScale() / kFingerShrink);
  finger->Show();
  // Stored only once the finger is up, so a wait that is cut short leaves the hint for the next
  // visit.
  Prefs::SetInt(shownLevelTutorialKey, 1);
}
