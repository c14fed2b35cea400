/*
 * Keeps the progress of the car games in the preferences, and passes sound, vibration and language
 * settings on to the services that hold them. Money, hangars, tasks and flags are not cached: they
 * are read from the preferences at each call, and written through Store. Several methods that look
 * like plain getters also write, because they create a missing value or move a rotation on, so
 * calling one twice can give two different answers.
 */
#include "game/carservice/game_settings.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "framework/localization/localization_manager.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"
#include "services/audio/vibration.h"

using engine::Prefs;
using Qor::AudioController;
using Qor::StreamGroup;

namespace {

constexpr std::string_view kMoneyKey = "GameMoney";
constexpr std::string_view kHangarsKey = "ListHangars";
constexpr std::string_view kTaskKey = "CurrentTask";
constexpr std::string_view kRateKey = "RateModule";
constexpr std::string_view kTireTaskKey = "CurrentTaskTireService";
constexpr std::string_view kRefillKey = "RefillTask";
constexpr std::string_view kEngineDetailKey = "BrokenEngineDetail";

constexpr int kStartingMoney = 120;
constexpr int kTireTasks = 3;
constexpr int kTasksNotCounted = -1;
constexpr std::array<std::string_view, 2> kRefillTasks = {"checkBox", "terminal"};

// Takes channels from 0 to 255 and gives an opaque colour with channels from 0 to 1, so 51 becomes
// 0.2.
constexpr engine::Color Rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

void Store(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

void Store(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  Prefs::Save();
}

/// Hands out the stored member of the ring and stores the next. A stored text that names none of them, as after an
/// update that renamed one, counts as missing: the ring starts again from the front.
std::string NextInRing(std::string_view key, std::span<const std::string_view> ring) {
  auto place = std::ranges::find(ring, Prefs::GetString(key));
  if (place == ring.end()) place = ring.begin();
  // Copied now, because the next line moves `place` on.
  const std::string current(*place);
  // The condition advances `place` before either branch is taken, so `*place` is already the next
  // member. With "terminal" stored, the step reaches the end, "checkBox" is stored and "terminal"
  // is returned.
  Store(key, ++place == ring.end() ? ring.front() : *place);
  return current;
}

}  // namespace

const GameSettings::ColorTable& GameSettings::GetColorDict() {
  static const ColorTable color_dict = {
      {"red", Rgb(255, 0, 0)},     {"yellow", Rgb(255, 244, 51)}, {"green", Rgb(115, 248, 52)},
      {"orange", Rgb(255, 95, 7)}, {"purple", Rgb(85, 9, 170)},   {"grey", Rgb(89, 89, 89)},
      {"blue", Rgb(9, 0, 221)},    {"pink", Rgb(255, 109, 203)},  {"azure", Rgb(55, 205, 255)}};
  return color_dict;
}

// Resets the balance, but leaves flags that are already stored as they are, since FirstGameState
// writes only missing ones. Of the flags, just `firstEntry` is forced, to 0. Hangars, the task
// counter and the rotations are not touched.
void GameSettings::NewGame() {
  SetGameMoney(kStartingMoney);
  for (const firstGame game : engine::ValuesOf<firstGame>()) FirstGameState(game);
  FirstGameOver(firstGame::firstEntry);
}

void GameSettings::SaveSettings() { Prefs::Save(); }

int GameSettings::GetGameMoney() { return Prefs::GetInt(kMoneyKey); }
void GameSettings::SetGameMoney(int quantity) { Store(kMoneyKey, quantity); }

void GameSettings::SetNewHangar(std::string_view hangarName) {
  // The separator is written even before the first name: "A" and then "B" are stored as ",A,B",
  // which is where the empty first entry of GetListHangars comes from. A name must not contain a
  // comma, or it would be read back as two. Adding a name twice lists it twice.
  Store(kHangarsKey, fmt::format("{},{}", Prefs::GetString(kHangarsKey), hangarName));
}

std::vector<std::string> GameSettings::GetListHangars() {
  // The views in `names` point into this text, so it has to live until they have been copied into
  // the returned strings.
  const std::string stored = Prefs::GetString(kHangarsKey);
  const std::vector<std::string_view> names = engine::Split(stored, ',');
  return {names.begin(), names.end()};
}

void GameSettings::TaskIsComplete(std::optional<int>) {
  if (!Prefs::Has(kTaskKey)) {
    Store(kTaskKey, 0);
    SetRateModuleState(false);
    return;
  }
  const int done = Prefs::GetInt(kTaskKey);
  // The flag is worked out anew at each call, so the next completed task takes it down again.
  // Starting without a counter, the calls find nothing, 0, 1 and 2: the fourth raises the flag and
  // the fifth lowers it.
  SetRateModuleState(done == 2 || done == 6);
  // A stored -1 is left alone, which keeps the counter from ever moving on.
  if (done != kTasksNotCounted) Store(kTaskKey, engine::AddClamped(done, 1));
}

std::optional<Qor::Scenes> GameSettings::GetCurrentTask() {
  if (!Prefs::Has(kTaskKey)) TaskIsComplete();
  return std::nullopt;
}

void GameSettings::SetRateModuleState(bool state) { Store(kRateKey, state ? 1 : 0); }
bool GameSettings::GetRateModuleState() { return Prefs::GetInt(kRateKey) == 1; }

int GameSettings::GetNewTaskTireService() {
  const int stored = Prefs::GetInt(kTireTaskKey);
  // After 2 has been handed out, 3 is stored; the next call finds that out of range and starts
  // again at 0. A negative value is treated the same way.
  const int task = stored >= 0 && stored < kTireTasks ? stored : 0;
  Store(kTireTaskKey, task + 1);
  return task;
}

std::string GameSettings::TaskForRefill() { return NextInRing(kRefillKey, kRefillTasks); }

std::string GameSettings::GetBrokenEngineDetail() { return NextInRing(kEngineDetailKey, details); }

void GameSettings::SetBrokenEngineDetail(std::string_view name) {
  // An unknown name must not be stored, because NextInRing would then go back to "motor" and lose
  // its place.
  if (std::ranges::find(details, name) != details.end()) Store(kEngineDetailKey, name);
}

int GameSettings::GetVariableInQueue(std::string_view variable, int range) {
  const int value = Prefs::GetInt(variable);
  // A negative range counts like the positive one, and 0 like 1. For a range of 3 the top is 2, so
  // the values are 0, 1, 2 and then 0 again.
  const int top = std::max(std::abs(range) - 1, 0);
  // The test for a missing key makes the first call store 1 even when the top is 0. With a range
  // of 1 the values are therefore 0, 1, 0, 0 and so on.
  Store(variable, value < top || !Prefs::Has(variable) ? value + 1 : 0);
  return value;
}

bool GameSettings::FirstGameState(firstGame variable) {
  const std::string key = engine::NameOf(variable);
  // A flag that was never stored is created as 1, so asking about it for the first time answers
  // true and leaves a key behind.
  if (!Prefs::Has(key)) FirstGame(variable);
  return Prefs::GetInt(key) != 0;
}

void GameSettings::FirstGame(firstGame variable) { Store(engine::NameOf(variable), 1); }
void GameSettings::FirstGameOver(firstGame variable) { Store(engine::NameOf(variable), 0); }

engine::Event<float>& GameSettings::OnMusicVolumeChanged() {
  return AudioController::GetGroup(StreamGroup::MUSIC).OnGroupVolumeChanged;
}

engine::Event<float>& GameSettings::OnSoundsVolumeChanged() {
  return AudioController::GetGroup(StreamGroup::FX).OnGroupVolumeChanged;
}

engine::Event<bool>& GameSettings::OnVibroEnabled() { return Qor::Vibration::OnVibroEnabled(); }

bool GameSettings::IsVibroEnabled() { return Qor::Vibration::IsEnabled(); }
void GameSettings::EnableVibro(bool param) { Qor::Vibration::SetEnabled(param, true); }
bool GameSettings::IsSoundsEnabled() { return !AudioController::GetGroup(StreamGroup::FX).IsMuted(); }
// Takes "enabled" but passes on "muted", hence the negation. It goes to all streams, not just to
// the group that IsSoundsEnabled asks.
void GameSettings::EnableSounds(bool param) { AudioController::MuteAllStreams(!param, true); }

float GameSettings::GetMusicVol() { return AudioController::GetGroupVolume(StreamGroup::MUSIC); }
float GameSettings::GetSoundsVol() { return AudioController::GetGroupVolume(StreamGroup::FX); }
void GameSettings::SetMusicVol(float param) { AudioController::GetGroup(StreamGroup::MUSIC).SetVolume(param, true); }
void GameSettings::SetSoundsVol(float param) { AudioController::GetGroup(StreamGroup::FX).SetVolume(param, true); }

int GameSettings::GetCurrentLang() { return static_cast<int>(Qor::LocalizationManager::GetLanguage()); }
