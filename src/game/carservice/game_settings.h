#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/core/language.h"
#include "game/shell/scenes_fwd.h"

/// Each name is the key of a flag in the preferences.
ENGINE_ENUM(firstGame, int, firstRefill, firstTireService, firstCarWash, firstPainting, firstWorkshop, firstTuning,
            firstCogwheelGame, firstPipingGame, firstBrokenMotorGame, firstOpenHangarScene, firstEntry);

/// What the car games remember between runs. Every change is saved at once.
class GameSettings {
 public:
  using ColorTable = std::map<std::string, engine::Color, std::less<>>;

  /// The engine's parts, in the order in which they break.
  static constexpr std::array<std::string_view, 6> details = {"motor",   "battery", "filter1",
                                                              "filter2", "water1",  "water2"};

  static const ColorTable& GetColorDict();

  static void NewGame();
  static void SaveSettings();

  static int GetGameMoney();
  static void SetGameMoney(int quantity);

  static void SetNewHangar(std::string_view hangarName);
  /// The first is always the empty text.
  static std::vector<std::string> GetListHangars();

  /// The first call only creates the counter, as 0. The rating flag is up after the calls that find it at 2 and at 6.
  static void TaskIsComplete(std::optional<int> taskNumber = {});
  /// Creates the counter if need be. No task has a scene of its own, so the answer is always empty.
  static std::optional<Qor::Scenes> GetCurrentTask();
  static void SetRateModuleState(bool state);
  static bool GetRateModuleState();

  // Rotations: each call hands out one value and moves on to the next.

  /// 0, 1, 2.
  static int GetNewTaskTireService();
  /// "checkBox", "terminal".
  static std::string TaskForRefill();
  static std::string GetBrokenEngineDetail();
  /// Chooses the one to hand out next. A name that is not among `details` is ignored.
  static void SetBrokenEngineDetail(std::string_view name);
  /// From 0 to below `range`, under the key `variable`. The second value ever is 1, whatever the range.
  static int GetVariableInQueue(std::string_view variable, int range);

  /// True until `FirstGameOver`.
  static bool FirstGameState(firstGame variable);
  static void FirstGame(firstGame variable);
  static void FirstGameOver(firstGame variable);

  // Sound, vibration and language. Music and sounds share one switch.

  static engine::Event<float>& OnMusicVolumeChanged();
  static engine::Event<float>& OnSoundsVolumeChanged();
  static engine::Event<bool>& OnVibroEnabled();
  /// These two are never raised, and keep no listener.
  static engine::Event<bool> OnSoundsEnabled() { return {}; }
  static engine::Event<bool> OnMusicEnabled() { return {}; }

  static bool IsVibroEnabled();
  static void EnableVibro(bool param);
  static bool IsSoundsEnabled();
  static void EnableSounds(bool param);
  static bool IsMusicEnabled() { return IsSoundsEnabled(); }
  static void EnableMusic(bool param) { EnableSounds(param); }

  static float GetMusicVol();
  static float GetSoundsVol();
  static void SetMusicVol(float param);
  static void SetSoundsVol(float param);
  /// The groups apply their volumes by themselves.
  static void RefreshVolume() {}

  static int GetCurrentLang();
  /// Only the language menu changes the language.
  static void SetCurrentLang(Languages::Language) {}
};
