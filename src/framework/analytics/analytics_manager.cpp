/*
 * Checks analytics events and passes them to the subscribed sinks. The other ways to log all end
 * in the Log that takes Fields, which chooses between an error, a display in the editor, silence
 * and the sinks. The state belongs to the run, and its first use hooks ReportScreen to changes of
 * the active scene, so that a new scene comes back through Log as an event. Listeners are copied
 * under a lock and called without it.
 */
#include "framework/analytics/analytics_manager.h"

#include "engine/core/utf8.h"
#include "engine/scene/scenes.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/qor_debug.h"

namespace Qor {

struct AnalyticsManager::State {
  void OnFirstUse() { engine::scenes::OnActiveChanged() += &AnalyticsManager::ReportScreen; }

  EventHandler on_log_event;
  ScreenViewHandler on_screen_view_log;
  int game_mode = 0;
};

engine::PerRun<AnalyticsManager::State> AnalyticsManager::state_;

namespace {

/// The empty scene that some transitions pass through.
constexpr std::string_view kUnreportedScene = "None";

// Stray separators leave no trace: "a:1;;b:2;" split at ';' gives just "a:1" and "b:2".
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = engine::Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

/// Only digits, with at most one point, make a number; so negative ones stay text.
AnalyticsManager::Value ParseValue(std::string_view text) {
  // "12" becomes the int 12 and "3.5" a float, while "v12" stays text because of its letter. Where
  // ParseNumber gives nothing, the text is kept as it came.
  if (text.find_first_not_of("0123456789.") == text.npos) {
    if (text.find('.') == text.npos) {
      if (const auto whole = engine::ParseNumber<int>(text)) return *whole;
    } else if (const auto fraction = engine::ParseNumber<float>(text)) {
      return *fraction;
    }
  }
  return std::string(text);
}

bool CheckSpelling(std::string_view name) {
  if (name.find_first_of(" :.") == name.npos) return true;
  QorDebugExtensions::Error(QorDebug::Analytics,
                            fmt::format("Invalid parameter name: Param names may only contain alphanumeric characters "
                                        "and underscores '_', and must start with an alphabetic character.\nName: {}",
                                        name));
  return false;
}

/// An editor sends nothing; it shows the event and what a service would refuse in it.
void ShowInEditor(const std::string& event_name, const AnalyticsManager::Fields& fields) {
  QorDebugExtensions::Log(QorDebug::Analytics, event_name + ' ' + AnalyticsManager::ConvertFieldsToString(fields));
  if (!CheckSpelling(event_name)) return;
  for (const AnalyticsManager::Field& field : fields) {
    if (!CheckSpelling(field.key)) return;
  }
}

}  // namespace

AnalyticsManager::EventHandler& AnalyticsManager::OnLogEvent() { return state_->on_log_event; }

AnalyticsManager::ScreenViewHandler& AnalyticsManager::OnScreenViewLog() { return state_->on_screen_view_log; }

int AnalyticsManager::game_mode() { return state_->game_mode; }

void AnalyticsManager::SetGameMode(int mode) { state_->game_mode = mode; }

void AnalyticsManager::Log(const Name& event_name, const Fields& fields) {
  // Reaching for the sinks before the checks means that even an event refused or dropped below
  // counts as the first use that starts the reporting of screens. As this is a copy, a sink may
  // subscribe or unsubscribe while it runs without waiting on a lock its own thread holds.
  const auto sinks = OnLogEvent().Listeners();
  // The limit is in characters, not bytes: 40 Cyrillic letters take 80 bytes in UTF-8 and still
  // pass.
  if (event_name.empty() || engine::utf8::Length(event_name) > event_name_limit) {
    return QorDebugExtensions::Error(
        QorDebug::Analytics,
        fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
  }
  if (Utility::EditorBridge::isEditor()) return ShowInEditor(event_name, fields);
  if (!engine::Device::Current().IsMobile()) return;
  // A sink's exception is reported and goes no further, so game code can log without a guard of
  // its own.
  try {
    sinks(event_name, fields);
  } catch (...) {
    QorDebugExtensions::Exception(QorDebug::Analytics, "Log Event");
  }
}

void AnalyticsManager::Log(const Name& event_name, std::string_view value) {
  if (value.empty()) return Log(event_name);
  Log(event_name, default_field_name, std::string(value));
}

void AnalyticsManager::Log(const Name& event_name, std::string_view field_name, Value value) {
  Log(event_name, Fields{{std::string(field_name), std::move(value)}});
}

void AnalyticsManager::LogEvent(const Name& event_name, std::string_view message) {
  Log(event_name, ConvertStringToFieldss(message));
}

AnalyticsManager::Fields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
  Fields fields;
  for (const std::string_view piece : SplitDroppingEmpty(message, field_separator)) {
    // A piece with one side empty, such as "level:" or ":5", is left with a single part, which
    // becomes text under the default name and is not parsed as a number. A lone ":" has no parts
    // and is skipped.
    const auto parts = SplitDroppingEmpty(piece, value_separator);
    if (parts.empty()) continue;
    Field field = parts.size() == 1 ? Field{std::string(default_field_name), std::string(parts[0])}
                                    : Field{std::string(parts[0]), ParseValue(engine::Trim(parts[1]))};
    // The new value takes the old one's place, so a key keeps its first position: "a:1;b:2;a:3"
    // gives a = 3, then b = 2.
    if (const auto same = std::ranges::find(fields, field.key, &Field::key); same != fields.end()) {
      *same = std::move(field);
    } else {
      fields.push_back(std::move(field));
    }
  }
  return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
  std::string text;
  for (const Field& field : fields) {
    if (!text.empty()) text += field_separator;
    // The type is not written: the int 5 and the text "5" look the same afterwards.
    text += field.key + value_separator + TextOf(field.value);
  }
  return text;
}

std::string AnalyticsManager::TextOf(const Value& value) {
  const auto print = []<class T>(const T& held) -> std::string {
    if constexpr (std::same_as<T, std::monostate>) {
      return {};
    } else if constexpr (std::same_as<T, bool>) {
      // Formatting a bool with fmt would give "true" and "false" in small letters.
      return held ? "True" : "False";
    } else {
      return fmt::format("{}", held);
    }
  };
  return std::visit(print, value);
}

void AnalyticsManager::ReportScreen(engine::Scene& scene) {
  if (scene.Name() == kUnreportedScene) return;
  std::string name = game_mode() > 0 ? fmt::format("{}_{}", scene.Name(), game_mode()) : scene.Name();
  try {
    // The name goes in by reference, so what the listeners leave in it is logged below, even if
    // one of them throws.
    OnScreenViewLog().Listeners()(name, scene);
  } catch (...) {
    QorDebugExtensions::Exception(QorDebug::Analytics, "OnScreenViewLog");
  }
  if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace Qor
