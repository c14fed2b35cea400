#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/device/language.h"

namespace engine {

ENGINE_ENUM(Platform, int, Linux, Windows, MacOS, Android, iOS);
ENGINE_ENUM(Reachability, int, None, MobileData, WiFi);
ENGINE_ENUM(Orientation, int, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// What the game may know about the machine under it. `RunSettings::device` picks the profile that fills it in, and a
/// test may change any field at any time.
///
///              platform  reachability  network     cut-out
///     desktop  Linux     None          never used  none
///     phone    Android   WiFi          allowed     on the left of a screen wider than 2:1
struct Device {
  static constexpr int kNeverSleep = -1;

  struct Hardware {
    std::string system;
    int processors = 0;
    int processor_mhz = 0;
    int memory_mb = 0;
    int graphics_memory_mb = 0;  ///< 0 when unknown
  };

  /// The ways up that the screen may turn to by itself.
  struct AutoRotation {
    bool portrait = false;
    bool portrait_upside_down = false;
    bool landscape_left = true;
    bool landscape_right = true;
  };

  /// Pixels that a notch or a rounded corner takes from each edge.
  struct Margins {
    float left = 0, right = 0, bottom = 0, top = 0;
  };

  /// Throws for a profile of another name.
  static Device& Current();
  Device();

  bool IsMobile() const { return platform == Platform::Android || platform == Platform::iOS; }
  bool IsOnline() const { return network_allowed && reachability != Reachability::None; }
  SystemLanguage Language() const { return SystemLanguageOf(language); }

  /// In pixels from the bottom left: the screen less `unsafe_margins`, and less the camera cut-out of a wide phone.
  Box SafeArea() const;
  /// Follows the shape of the screen.
  Orientation GetOrientation() const;

  /// In seconds, or `kNeverSleep`.
  int SleepTimeout() const { return sleep_timeout_; }
  void SetSleepTimeout(int seconds);

  /// In a live run, hands a web, store or mail link to the system. Any other kind is refused with a warning.
  void OpenLink(const std::string& link);

  // These two are inside the data folder, and are made when asked for.
  static std::filesystem::path PersistentDir();
  static std::filesystem::path TemporaryDir();
  /// Files that ship with the game but are opened by path, like local content packs: `streaming/` in the content.
  static std::filesystem::path StreamingDir();

  Platform platform = Platform::Linux;
  Reachability reachability = Reachability::None;
  bool network_allowed = false;
  /// Lower case, like "ru" or "zh-tw"; empty when the system names none.
  std::string language;
  bool debug_build = false;
  /// True in no profile.
  bool in_editor = false;

  std::string app_id = "org.nubba.game";
  std::string app_version;
  std::string engine_version;
  /// The real machine's in a live run, and otherwise always the same.
  Hardware hardware;

  Margins unsafe_margins;
  /// A screen wider than 2:1 has a camera cut-out as deep as this share of its height at its left edge, as most such
  /// phones have when they are turned to the left.
  float wide_screen_cut_out = 0;
  AutoRotation auto_rotation;

  /// From the lowest up. The choice is kept for menus to show; all levels draw alike.
  std::vector<std::string> quality_levels{"Low", "Medium", "High"};
  int quality_level = 2;

  /// All that `OpenLink` has accepted, live or not.
  std::vector<std::string> opened_links;

 private:
  int sleep_timeout_ = 60;
};

}  // namespace engine
