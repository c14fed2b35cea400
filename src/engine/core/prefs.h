#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the player has chosen and won, kept in the data folder. A key is any text and holds one value; reading it as
/// another type gives the fallback.
///
/// Changes are saved by `Save`, at every scene change, on going to the background and on quitting.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Does nothing when nothing has changed, or when another copy of the game plays from the same folder. A failure is
  /// told once in a warning, and the values live on in memory.
  static void Save();
};

}  // namespace engine
