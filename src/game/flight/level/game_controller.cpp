/*
 * Takes a flight level from its first frame to the offer of its puzzle. Waking claims the shared
 * instance, through which the static functions reach the level, and prepares the station. The
 * first frame starts the lesson, if one is due, and the intro voice. Once that voice ends, the
 * frames measure game time since the last postponement and repeat the reminder. Player postpones
 * it as its counts change, and asks for the puzzle when there is enough water.
 */
#include "game/flight/level/game_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "engine/ui/image.h"
#include "framework/analytics/analytics_manager.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/on_tap_checker.h"
#include "game/flight/level/player.h"
#include "game/flight/things/damage_areas.h"
#include "game/flight/transport_manager.h"
#include "game/kit/tutorial_manager.h"
#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using engine::Vec3;
using Qor::AudioController;

// Seconds of game time without a postponement.
constexpr float kReminderPeriod = 12;
constexpr char kReminder[] = "p-11";

/// A press at `start`, then a drag up and down, and one to and fro.
Tutorial::TutorialManager::Steps SteeringLesson(Vec3 start) {
  using Tutorial::FingerAnimations;
  constexpr float kReach = 1.5f;
  Tutorial::TutorialManager::Steps steps{
      Tutorial::TutorialItem(FingerAnimations::Tap_Down, start, 0, false, 50, 0, "Default")};
  const auto drag = [&](Vec3 from, Vec3 to, float seconds) {
    steps.push_back(Tutorial::TutorialItem(FingerAnimations::Tap_Down_Idle, from, {from, to}, seconds));
  };
  // Along each axis the finger goes out, across to the other side and back: 0 to 1.5 in half a
  // second, 1.5 to -1.5 in one, -1.5 to 0 in half. That is 3 units a second throughout, and it
  // ends where the next axis begins.
  for (const Vec3& way : {Vec3{0, kReach, 0}, Vec3{kReach, 0, 0}}) {
    drag(start, start + way, 0.5f);
    drag(start + way, start - way, 1);
    drag(start - way, start, 0.5f);
  }
  return steps;
}

}  // namespace

void Blob(engine::Ref<engine::Object> icon) {
  // Ends at scale 1 whatever the scale was before, so it suits icons that rest at 1.
  engine::tween::ScaleTo(icon, 1.2f, 0.2f).OnComplete(icon, [icon] { engine::tween::ScaleTo(icon, 1.f, 0.1f); });
}

void GameController::Describe(engine::Fields<GameController>& fields) {
  fields.Required("m_MiniGameStation", &GameController::m_MiniGameStation);
  fields.Add("m_StationSkySprite", &GameController::m_StationSkySprite);
  fields.Add("m_StationMountainSprite", &GameController::m_StationMountainSprite);
  fields.Add("m_StationIslandSprite", &GameController::m_StationIslandSprite);
  fields.Add("m_StationWaterColor", &GameController::m_StationWaterColor);
  fields.Add("m_MiniGameScene", &GameController::m_MiniGameScene);
  fields.Add("m_MainScene", &GameController::m_MainScene);
  fields.Required("m_InGameUI", &GameController::m_InGameUI);
  fields.Required("m_PickedAnimalsFillIcon", &GameController::m_PickedAnimalsFillIcon);
  fields.Required("m_PickedWaterFillIcon", &GameController::m_PickedWaterFillIcon);
  fields.Required("m_IconTransform", &GameController::m_IconTransform);
  fields.Operation("ShowInGameUI", &GameController::ShowUI);
  fields.Operation("HiddeInGameUI", &GameController::HideUI);
}

void GameController::BlobIcon() { Blob(IconTransform()); }

// This also starts the clock: until the first call the stored time is the largest float, which
// keeps the difference in OnFrame negative. A pickup during the intro therefore starts it early.
void GameController::PostponeReminder() { instance->m_LastTimeGetWaterOrAnimal = engine::clock::Time(); }

void GameController::OfferMinigame() {
  NextLevel::Show({instance, [] {
                     // The scene is looked up when the button is pressed, not when the popup
                     // opens.
                     AudioController::Release(true);
                     Qor::SceneLoader::SwitchToScene(minigameScene());
                   }});
}

void GameController::OnWake() {
  instance.Claim(this);
  engine::log::Info("{}", engine::NameOf(TransportManager::selectedTransport()));
  ColliderLava::ForgetPlayer();
  // Only prepared here. Player opens the station when its basket is full.
  m_MiniGameStation->Init(Qor::Scenes::GameStation, Params({{"sky", m_StationSkySprite},
                                                            {"mountains", m_StationMountainSprite},
                                                            {"island", m_StationIslandSprite},
                                                            {"water_color", m_StationWaterColor},
                                                            {"scene", m_MainScene}}));
}

void GameController::OnEnable() { Qor::AnalyticsManager::Log("LevelStart", Qor::SceneLoader::GetCurrentSceneName()); }

void GameController::OnDisable() { Qor::AnalyticsManager::Log("LevelEnd", Qor::SceneLoader::GetCurrentSceneName()); }

void GameController::OnFirstFrame() {
  // Stored counts of 0, 1 and 2 bring the lesson, and OnTapChecker adds one at the first press.
  if (OnTapChecker::IsTutorialDue(OnTapChecker::StoredTutorialCount())) ShowHandTutorial();
  // The reminder is the last of these sounds, so its first repeat comes a full period after it was
  // heard.
  AudioController::PlaySound({"p-9", "pp-51", kReminder}, Qor::StreamGroup::VOICE)
      .OnComplete({this, &GameController::OnIntroEnded});
}

void GameController::ShowHandTutorial() {
  // Done even without a TutorialManager, since OnTapChecker turns movement on again at the press
  // either way.
  Player::SetEnableMovement(false);
  if (const engine::Ref<Tutorial::TutorialManager> hand = Tutorial::TutorialManager::Instance) {
    // The lesson is laid out around this object's position in the scene.
    hand->Play(SteeringLesson(GetObject().Position()), 0.1f, true, nullptr, 3);
  }
}

void GameController::OnIntroEnded() {
  engine::log::Info("End sound");
  PostponeReminder();
}

void GameController::OnFrame() {
  // With a last time of 30, nothing plays up to and including 42. The first frame after that plays
  // the reminder and sets the time anew, or it would play again on every frame.
  if (engine::clock::Time() - m_LastTimeGetWaterOrAnimal <= kReminderPeriod) return;
  AudioController::PlaySound(kReminder);
  PostponeReminder();
}

void GameController::OnDestroy() {
  // The hand outlives the level, which may be left before the first press.
  if (const engine::Ref<Tutorial::TutorialManager> hand = Tutorial::TutorialManager::Instance) hand->Stop(false);
}

}  // namespace QorStudio
