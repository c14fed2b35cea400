/*
 * Writes log lines tagged with their channel and decides which channels may write ordinary ones. A
 * switch set during the run wins; while it is Unset, the answer comes from the settings, an editor
 * preference or the debug build flag, depending on the channel. The tester's toggle sets all the
 * switches at once.
 */
#include "framework/core/qor_debug.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "framework/core/catched_exception.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/qor_settings.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::Utility {
namespace {

// One more than the highest channel value, Localization at 7. No channel has the value 5, but it
// keeps its place so that a channel's value can serve directly as an index.
constexpr std::size_t kChannels = 8;

// Unset comes first because a value-initialized array holds zeros, which then mean that nothing
// has been chosen.
enum class Switch : std::uint8_t { Unset, On, Off };

engine::PerRun<std::array<Switch, kChannels>> debugMode;

// `at` throws on a value outside the table instead of touching other memory.
Switch& SwitchOf(QorDebug channel) { return debugMode->at(static_cast<std::size_t>(channel)); }

bool IsOnByDefault(QorDebug channel) {
  switch (channel) {
    case QorDebug::Audio:
      return QorSettings::settings().audio_controller_debug;
    case QorDebug::SceneLoader:
      return QorSettings::settings().scene_loader_debug;
    case QorDebug::Analytics:
      return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
    default:
      return engine::Device::Current().debug_build;
  }
}

}  // namespace

std::string QorDebugExtensions::GetTag(QorDebug channel) {
  const std::string label = "Qor " + engine::NameOf(channel);
  if (!EditorBridge::isEditor()) return label + " ► ";

  // Indexed by the channel's value, so the order must follow QorDebug, including the place for the
  // unused 5.
  constexpr std::array<std::string_view, kChannels> kColors{"02BD8E", "0CB307", "8604CC", "CF5304",
                                                            "BD026C", "",       "00D1D0", "D13B08"};
  // In the editor, lines of the Game channel carry the active scene's name in place of the
  // channel's label.
  return fmt::format("<color=#{}><b>{} ► </b></color>", kColors.at(static_cast<std::size_t>(channel)),
                     channel == QorDebug::Game ? engine::scenes::Active().Name() : label);
}

bool QorDebugExtensions::IsEnabled(QorDebug channel) {
  return SwitchOf(channel) == Switch::Unset ? IsOnByDefault(channel) : SwitchOf(channel) == Switch::On;
}

void QorDebugExtensions::SetEnabled(QorDebug channel, bool on) { SwitchOf(channel) = on ? Switch::On : Switch::Off; }

void QorDebugExtensions::Log(QorDebug channel, std::string_view message) {
  // The tag is built only for a channel that is on, but the message arrives finished, so callers
  // pay for formatting it either way.
  if (IsEnabled(channel)) engine::log::Info("{}{}", GetTag(channel), message);
}

void QorDebugExtensions::LogFrom(QorDebug channel, const std::type_info& target, std::string_view message) {
  if (IsEnabled(channel)) engine::log::Info("{}{}{}", GetTag(channel), engine::ShortTypeName(target), message);
}

void QorDebugExtensions::Warning(QorDebug channel, std::string_view message) {
  engine::log::Warning("{}{}", GetTag(channel), message);
}

void QorDebugExtensions::Error(QorDebug channel, std::string_view message) {
  engine::log::Error("{}{}", GetTag(channel), message);
}

void QorDebugExtensions::Exception(QorDebug channel, std::string_view message, const std::exception& e) {
  CatchedException::Log(GetTag(channel).append(message), e);
}

void QorDebugExtensions::Exception(QorDebug channel, std::string_view message) {
  CatchedException::LogCurrent(GetTag(channel).append(message));
}

void QorDebugExtensions::AddDebugToggleToHiddenMenu(engine::Ref<engine::Object> parent) {
  // Switching off restores Unset, not Off, so channels that are on by default go on logging.
  // Either way, earlier SetEnabled choices are overwritten. The Game switch stands for all of them
  // when the toggle is first drawn.
  CanvasConstructor::AddToggle(
      parent, "Debug Qor", SwitchOf(QorDebug::Game) == Switch::On,
      [](CanvasConstructor::ChangeToggle&, bool on) { debugMode->fill(on ? Switch::On : Switch::Unset); });
}

}  // namespace Qor::Utility
