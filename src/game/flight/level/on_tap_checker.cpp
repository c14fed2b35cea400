/*
 * While a lesson is due, waits for a press, then hands control to the player, stops the hand and
 * stores that one more lesson is done.
 */
#include "game/flight/level/on_tap_checker.h"

#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "game/flight/level/player.h"
#include "game/kit/tutorial_manager.h"

namespace {

constexpr std::string_view kTutorialKey = "TutorialInGame";
constexpr int kHandled = 100;

}  // namespace

int OnTapChecker::StoredTutorialCount() { return engine::Prefs::GetInt(kTutorialKey); }

void OnTapChecker::OnFrame() {
  if (!IsTutorialDue(m_TutorialCount) || !engine::input::PointerWentDown()) return;
  QorStudio::Player::instance->EnableMovement();
  if (const engine::Ref<Tutorial::TutorialManager> hand = Tutorial::TutorialManager::Instance) hand->Stop(false);
  GetObject().Destroy();
  engine::Prefs::SetInt(kTutorialKey, m_TutorialCount + 1);
  // Lifts the local copy over the limit of 2, so a further frame cannot handle a second press. The
  // stored count rises by one only.
  m_TutorialCount += kHandled;
}
