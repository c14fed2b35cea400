#pragma once

#include <string>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace RateMePlugin {

/// `ShowWithScene`: in a scene loaded for it. `ShowPrefabOnly`: on a canvas of its own, over the current scene.
ENGINE_ENUM(DialogState, int, Hide, ShowWithScene, ShowPrefabOnly);

/// Asks for one to five stars, on a phone only. A good rating leads on to the store's review. After one of those, two
/// bad ones or three closes it never asks again.
class RateMeModule {
 public:
  static constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
  static constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
  static constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
  static constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
  static constexpr int blockDialogAfterNegativeReviewLimit = 2;
  static constexpr int blockDialogAfterCloseLimit = 3;

  /// True when it has opened. With `load_scene` the caller brings the dialog's scene.
  static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
  /// The same, with no questions asked but that of the device.
  static bool SetDialogueState(DialogState state);
  /// With whether the rating was a good one.
  static engine::Event<bool>& OnCloseDialogue();

  /// At that game time.
  static bool CanShow(float t);
  /// The player has not answered often enough to be left in peace.
  static bool IsValidEvaluation();
  static bool IsVisible();
  static bool IsOnline();

  /// Seconds of game time from its closing until `ShowDialogue` opens it again.
  static void SetIntervalNotScene(float delay);
  static void SetInterval(float delay) { SetIntervalNotScene(delay); }

  /// Goes straight to the store's review.
  static void RateApplication();
  /// As if a good or a bad star had been tapped.
  static void SetPositive(bool positive);

  /// In English where the current language is missing.
  static std::string GetLocalisedText();
  static engine::Clip GetLocalisedAudio();
  static void PlaySound(bool play);
  /// The canvas for `ShowPrefabOnly`, made once and switched off. Empty when its template is missing.
  static engine::Ref<engine::Object> LoadPrefab();
};

}  // namespace RateMePlugin
