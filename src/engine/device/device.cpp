/*
 * Fills in what the game may know of its machine and carries out the few things it asks of the
 * system. The constructor turns the run's settings into a profile, and the other methods work from
 * those fields, from the screen's present size or from the settings. A live run alone reads the
 * real hardware or reaches SDL; any other run only records what was asked, so a test can look at
 * it afterwards.
 */
#include "engine/device/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Anything else could make the system run a program or show a local file.
constexpr std::array<std::string_view, 5> kLinkSchemes{"https://", "http://", "market://", "itms-apps://", "mailto:"};

PerRun<Device> device;

/// A 2400 x 1080 phone's camera takes about 90 pixels.
constexpr float kPhoneCutOut = 1.f / 12;

const RunSettings& Settings() { return Run::Current().Settings(); }

// The first variable that is set and not empty wins, in the order in which POSIX ranks them. An
// empty LC_ALL therefore does not hide a filled LANG.
std::string_view SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// Graphics memory is not asked for and stays 0, which means unknown.
Device::Hardware RealHardware() {
  utsname system{};
  uname(&system);
  int kilohertz = 0;
  // The file counts in kilohertz, so 2400000 becomes 2400 MHz. Where it does not exist, nothing is
  // read and the speed stays 0.
  std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
  return {fmt::format("{} {}", system.sysname, system.release), SDL_GetCPUCount(), kilohertz / 1000,
          SDL_GetSystemRAM()};
}

// The error code keeps a failure from throwing here, so a caller may get a path to a folder that
// does not exist.
fs::path MadeDir(std::string_view name) {
  const fs::path dir = Settings().data_dir / name;
  std::error_code left_to_the_first_write;
  fs::create_directories(dir, left_to_the_first_write);
  return dir;
}

}  // namespace

Device& Device::Current() { return *device; }

// A desktop keeps the defaults of the header, and an unknown name throws before anything is read
// from the machine.
Device::Device() : app_version(NUBBA_VERSION), engine_version(NUBBA_VERSION) {
  const RunSettings& settings = Settings();
  if (settings.device == "phone") {
    platform = Platform::Android;
    reachability = Reachability::WiFi;
    network_allowed = true;
    wide_screen_cut_out = kPhoneCutOut;
  } else if (settings.device != "desktop") {
    throw std::invalid_argument(fmt::format("there is no device \"{}\"; choose desktop or phone", settings.device));
  }
  // A language from the settings takes the same way as a system locale, so it may be written in
  // either form, "ru_RU" or "ru-ru".
  language = LanguageCodeOfLocale(settings.language.empty() ? SystemLocale() : settings.language);
  // The fixed figures make runs that are not live alike on every machine. They take the platform's
  // name, so the platform must be set by now.
  hardware = settings.live ? RealHardware() : Hardware{NameOf(platform), 4, 2000, 2048, 512};
}

Box Device::SafeArea() const {
  const Vec2 size(screen::Size());
  Margins margins = unsafe_margins;
  // The larger of the two counts, not their sum. On 2400 x 1080 the cut-out is 1080 / 12 = 90
  // pixels: a left margin of 40 becomes 90, and one of 120 stays. A screen of exactly 2:1 has no
  // cut-out.
  if (size.x > 2 * size.y) margins.left = std::max(margins.left, size.y * wide_screen_cut_out);
  return {{margins.left, margins.bottom}, size - Vec2(margins.right, margins.top)};
}

Orientation Device::GetOrientation() const {
  return screen::Width() >= screen::Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

// The value is kept in every run, so SleepTimeout answers with it even where SDL is not touched.
// SDL learns only whether the screen may sleep, not after how many seconds.
void Device::SetSleepTimeout(int seconds) {
  sleep_timeout_ = seconds;
  if (!Settings().live || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (seconds == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Only the comparison uses the lower-case copy. The link itself is kept and passed on as written,
// since the case of a path can matter.
void Device::OpenLink(const std::string& link) {
  if (std::ranges::none_of(kLinkSchemes, [lower = ToLower(link)](auto scheme) { return lower.starts_with(scheme); })) {
    log::Warning("\"{}\" is not opened: it is no web, store or mail link", link);
    return;
  }
  // Noted before the system is asked, so a link that then fails to open is in the list too.
  opened_links.push_back(link);
  if (Settings().live && SDL_OpenURL(link.c_str()) != 0) log::Error("cannot open \"{}\": {}", link, SDL_GetError());
}

fs::path Device::PersistentDir() { return MadeDir("files"); }
fs::path Device::TemporaryDir() { return MadeDir("cache"); }

// The first content folder that has a `streaming` folder wins. If none has, the answer is a path
// that need not exist, so callers must be ready for a missing file.
fs::path Device::StreamingDir() {
  for (const fs::path& dir : Settings().content_dirs) {
    if (std::error_code ignored; fs::is_directory(dir / "streaming", ignored)) return dir / "streaming";
  }
  return content::GameDirs().front() / "streaming";
}

}  // namespace engine
