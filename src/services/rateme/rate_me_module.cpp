/*
 * Runs the rating dialog from one `Dialog` record that lasts for the run. `ShowDialogue` applies
 * its checks and hands over to `SetDialogueState`, which switches on the canvas or just notes that
 * a scene shows the dialog. From then on the widgets' events drive it: a star sets `positive`, and
 * the rate and close events add to a stored count. These paths meet in `OnReviewCompleted`, which
 * hides the dialog and then raises `on_close`. The counts and the time of the last hiding decide
 * in `CanShow` whether it may open again.
 */
#include "services/rateme/rate_me_module.h"

#include <optional>

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/scene/templates.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "framework/localization/languages.h"
#include "services/audio/audio_controller_base.h"
#include "services/rateme/in_app_review.h"
#include "services/rateme/rate_me_widgets.h"

namespace RateMePlugin {
namespace {

using Languages::Language;

/// Seconds of real time from a good star until it counts as the rating.
constexpr float kAutoReviewDelay = 1;

void SaveCountForKey(std::string_view key, int count) {
  engine::Prefs::SetInt(key, count);
  Qor::NextFrameCall::SavePrefs();
}

struct Dialog : engine::Tracked {
  Dialog() {
    RateButtonScript::OnRateClicked() += {this, &Dialog::OnRateButtonClicked};
    CloseButton::OnClose() += {this, &Dialog::OnDialogClosed};
    StarScript::OnStarClicked() += {this, &Dialog::OnRateStarClicked};
  }

  // The last star tapped decides. A second good star starts the wait afresh, and a bad one after a
  // good one cancels it, because the stop comes before the early return.
  void OnRateStarClicked(bool positive_star, float /*x*/) {
    positive = positive_star;
    delayToAutoReciew.Stop();
    if (!positive) return;
    delayToAutoReciew = Qor::DelayedCallHandler::Invoke({this, &Dialog::OnRateButtonClicked}, kAutoReviewDelay, true);
  }

  // Comes from the rate button or from the delayed call. Stopping the delay first keeps one rating
  // from counting twice: with a good star at 0 s and the button at 0.4 s, the call due at 1 s
  // would otherwise add a second one.
  void OnRateButtonClicked() {
    delayToAutoReciew.Stop();
    if (positive) {
      SaveCountForKey(RateMeModule::prefPositiveCountKey,
                      countOfPositiveReview = engine::AddClamped(countOfPositiveReview, 1));
      // The dialog stays open here until the review calls back; a bad rating completes at once.
      Qor::Services::InAppReview::Launch({this, &Dialog::OnReviewCompleted});
    } else {
      SaveCountForKey(RateMeModule::prefNegativeCountKey,
                      countOfNegativeReview = engine::AddClamped(countOfNegativeReview, 1));
      OnReviewCompleted();
    }
  }

  // Closing after a good star counts as the rating and not as a close, and it ends the pending
  // delay too. A bad star leaves `positive` false, so closing after it counts as a close, just as
  // with no star.
  void OnDialogClosed() {
    if (positive) return OnRateButtonClicked();
    SaveCountForKey(RateMeModule::prefCloseCountKey, countOfCloseDialog = engine::AddClamped(countOfCloseDialog, 1));
    OnReviewCompleted();
  }

  // Hides first, so that listeners of `on_close` already find `IsVisible()` false and the new
  // waiting time set.
  void OnReviewCompleted() {
    Hide();
    on_close(positive);
  }

  void Hide() {
    // Hiding what is already hidden must not push the next opening further away. Closed at game
    // time 100 with an interval of 60, the dialog may open again after 160.
    if (dialogState != DialogState::Hide) lastDialogTime = engine::clock::Time() + dialogInterval;
    activeSound.Stop();
    // A dialog in its own scene has no panel to switch off here. The state is reset last because
    // both tests need the old one.
    if (dialogState == DialogState::ShowPrefabOnly && rate_me_panel) rate_me_panel->SetActive(false);
    dialogState = DialogState::Hide;
  }

  // The counts are read from the prefs when the record is made; later changes go to the member and
  // the prefs together.
  int countOfPositiveReview = engine::Prefs::GetInt(RateMeModule::prefPositiveCountKey);
  int countOfNegativeReview = engine::Prefs::GetInt(RateMeModule::prefNegativeCountKey);
  int countOfCloseDialog = engine::Prefs::GetInt(RateMeModule::prefCloseCountKey);
  float dialogInterval = 60;
  float lastDialogTime = 0;  // the game time after which it may open again
  DialogState dialogState = DialogState::Hide;
  Qor::PlayingSound activeSound;
  engine::Routine delayToAutoReciew;
  bool positive = false;
  engine::Ref<engine::Object> rate_me_panel;
  engine::Event<bool> on_close;
};

engine::PerRun<Dialog> dialog;

std::string Resource(std::string_view name) { return fmt::format("{}{}", RateMeModule::resourcesFolderName, name); }

void LogMissing(std::string_view what) {
  engine::log::Error("{} not found in Resources/{} directory.", what, RateMeModule::resourcesFolderName);
}

/// Each line is a language's name, one character, and its text.
std::optional<std::string> LineFor(Language language, std::string_view lines) {
  const std::string name = engine::NameOf(language);
  for (const std::string_view line : engine::Split(lines, '\n')) {
    // Skips the name and the character after it. For a name of 7 characters the text starts at 8;
    // a line that is just the name gives min(8, 7) = 7 and so an empty text, where `substr(8)`
    // would throw.
    if (line.starts_with(name)) return std::string(line.substr(std::min(name.size() + 1, line.size())));
  }
  return std::nullopt;
}

engine::Clip LoadAudioFromResources(Language language) {
  return engine::Clip::Load(Resource("rateme_" + engine::NameOf(language)));
}

}  // namespace

bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  // `ignoreInternalDelay` passes over all of `CanShow`: the network check and the limits on
  // answers as well as the waiting time.
  if (!ignoreInternalDelay && !CanShow(engine::clock::Time())) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
  // On other devices even a request to hide ends here, with the state untouched.
  if (!engine::Device::Current().IsMobile() && !Qor::Utils::isEditor()) return false;
  if (state == DialogState::Hide) {
    dialog->Hide();
    return false;
  }
  // Forgets the verdict of the previous opening; a leftover good one would turn a plain close into
  // a positive rating.
  dialog->positive = false;
  if (state == DialogState::ShowPrefabOnly) {
    // Leaves before the state changes, so without a template the dialog does not pass for visible.
    if (!LoadPrefab()) return false;
    dialog->rate_me_panel->SetActive(true);
  }
  dialog->dialogState = state;
  return true;
}

engine::Event<bool>& RateMeModule::OnCloseDialogue() { return dialog->on_close; }

bool RateMeModule::CanShow(float t) { return IsOnline() && t > dialog->lastDialogTime && IsValidEvaluation(); }

// One bad rating and two closes still pass; one more of either reaches its limit. The stored
// counts carry the block over to later runs.
bool RateMeModule::IsValidEvaluation() {
  return dialog->countOfPositiveReview <= 0 && dialog->countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
         dialog->countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsVisible() { return dialog->dialogState != DialogState::Hide; }

bool RateMeModule::IsOnline() { return engine::Device::Current().reachability != engine::Reachability::None; }

// Takes effect at the next hiding, since `lastDialogTime` already includes the interval that held
// when it was set.
void RateMeModule::SetIntervalNotScene(float delay) { dialog->dialogInterval = delay; }

void RateMeModule::RateApplication() { Qor::Services::InAppReview::Launch(); }

// Sets the verdict alone: unlike a tapped star, it neither starts nor stops the automatic rating.
void RateMeModule::SetPositive(bool positive) { dialog->positive = positive; }

std::string RateMeModule::GetLocalisedText() {
  const auto lines = engine::content::Resource(Resource("RateMeText"), ".txt");
  if (!lines) {
    LogMissing("RateMeText");
    return {};
  }
  for (const Language language : {Languages::GetLanguage(), Language::English}) {
    if (const auto text = LineFor(language, *lines)) return *text;
  }
  engine::log::Error("RateMeText have no text for English language.");
  return {};
}

// A missing clip is logged for the current language; the English one is then returned as it loads,
// with no further check.
engine::Clip RateMeModule::GetLocalisedAudio() {
  if (const engine::Clip clip = LoadAudioFromResources(Languages::GetLanguage())) return clip;
  LogMissing("Sound rateme_" + Languages::GetLanguageName());
  return LoadAudioFromResources(Language::English);
}

void RateMeModule::PlaySound(bool play) {
  // Stops the earlier sound in either case, so that a new start replaces it and the question is
  // not heard twice at once.
  dialog->activeSound.Stop();
  if (play) dialog->activeSound = Qor::AudioControllerBase::Play(GetLocalisedAudio()).LikeVoice().Start();
}

engine::Ref<engine::Object> RateMeModule::LoadPrefab() {
  if (dialog->rate_me_panel) return dialog->rate_me_panel;
  const auto original = engine::LoadResourceTemplate(Resource("RateMeCanvas"));
  if (!original) {
    LogMissing("RateMeCanvas prefab");
    return {};
  }
  // The copy takes over the inactive state, so `PanelScript::OnEnable`, which starts the dimming
  // and the voice, waits until `SetDialogueState` switches the panel on.
  original->SetActive(false);
  dialog->rate_me_panel = engine::Instantiate(original);
  // The canvas belongs to no single scene: later openings reuse the one held in `rate_me_panel`.
  dialog->rate_me_panel->KeepAcrossLoads();
  return dialog->rate_me_panel;
}

}  // namespace RateMePlugin
