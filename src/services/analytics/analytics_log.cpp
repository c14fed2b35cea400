/*
 * Carries events from `AnalyticsManager::OnLogEvent` to two sinks, the analytics service and the
 * engine's own analytics. Each subscribes a static `Log`, which converts the fields to what its
 * sink accepts and gives screen views a form of their own. Only the service samples screen views,
 * by a flag that is drawn on subscribing and again when the remote settings arrive.
 */
#include "services/analytics/analytics_log.h"

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/device/device.h"
#include "engine/device/services/remote_values.h"
#include "framework/core/awake_static.h"
#include "framework/core/catched_exception.h"

namespace Qor::AnalyticsLog {
namespace {

using engine::AnalyticsFields;
using engine::AnalyticsSink;
using Fields = AnalyticsManager::Fields;

constexpr std::size_t kLongestText = 100;
constexpr std::string_view kScreenField = AnalyticsManager::default_field_name;

struct State {
  bool collectScreenView = true;
};

engine::PerRun<State> state;

// Removes the sink before adding it, so that subscribing again does not deliver each event twice.
void SubscribeOnce(void (*sink)(const std::string&, const Fields&)) {
  AnalyticsManager::OnLogEvent() -= sink;
  AnalyticsManager::OnLogEvent() += sink;
}

// The event without any fields is treated as an ordinary one.
bool IsScreenView(std::string_view event, const Fields& fields) {
  return !fields.empty() && event == engine::NameOf(AnalyticsEvents::LogScreen);
}

std::string ScreenName(const Fields& fields) {
  const auto field = std::ranges::find(fields, kScreenField, &AnalyticsManager::Field::key);
  if (field == fields.end()) throw std::runtime_error("a screen view names no screen");
  return AnalyticsManager::TextOf(field->value);
}

// Renames a screen view to the service's own event and puts the screen's class and name in front.
// Other events keep their name and all their fields.
void SendToService(std::string_view event, const Fields& fields) {
  const bool is_screen_view = IsScreenView(event, fields);
  AnalyticsFields parameters;
  if (is_screen_view) {
    // Checked before the name is looked up, so a view that is not collected cannot fail for lack
    // of one.
    if (!state->collectScreenView) return;
    parameters.emplace_back(AnalyticsSink::kScreenClass, "game.scene");
    parameters.emplace_back(AnalyticsSink::kScreenName, ScreenName(fields));
  }
  for (const auto& [key, value] : fields) {
    // The screen's name has already gone in as `kScreenName`; here it would be sent twice.
    if (!is_screen_view || key != kScreenField) parameters.push_back(AnalyticsServiceLog::GetParameter(key, value));
  }
  AnalyticsSink::OfService().Record(is_screen_view ? AnalyticsSink::kScreenView : event, parameters);
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
  engine::log::Info("Analytics service initialized");
  SubscribeOnce(&Log);
  // Draws at once with the setting known so far; the handler below draws anew when settings
  // arrive.
  RefreshCollectScreenViewEvent();
  engine::RemoteValues::Current().on_engine_settings += &RefreshCollectScreenViewEvent;
}

void AnalyticsServiceLog::RefreshCollectScreenViewEvent() {
  const int one_in = engine::RemoteValues::Current().EngineSetting(kSamplingSetting, screenViewReduceFactor);
  // A setting of 10 keeps the views in about one draw out of ten. With 1, 0 or a negative number
  // they are kept without a draw.
  state->collectScreenView = one_in <= 1 || engine::chance::Range(0, one_in) == 0;
}

void AnalyticsServiceLog::Log(const std::string& event, const Fields& fields) {
  // The name is cut to its limit before `SendToService` compares it with the screen event. What is
  // thrown inside, such as by `ScreenName` or `GetParameter`, ends in `TryCall`.
  TryCall("AnalyticsServiceLog",
          [&] { SendToService(engine::utf8::First(event, AnalyticsManager::event_name_limit), fields); });
}

AnalyticsFields::value_type AnalyticsServiceLog::GetParameter(std::string_view key,
                                                              const AnalyticsManager::Value& value) {
  const auto convert = [&]<class T>(const T& held) -> engine::AnalyticsValue {
    if constexpr (std::same_as<T, std::monostate>) {
      // A field without a value is sent as the number 0.
      return 0;
    } else if constexpr (std::signed_integral<T>) {
      // 2147483647 still passes, while 3000000000 throws, and the whole event is lost with it
      // rather than sent with a wrong number.
      if (!std::in_range<int>(held)) throw std::overflow_error(fmt::format("{} does not fit in 32 bits", key));
      return static_cast<int>(held);
    } else if constexpr (std::floating_point<T>) {
      return static_cast<double>(held);
    } else {
      // Trimmed before it is cut, so that surrounding spaces don't use up the 100 characters.
      return std::string(engine::utf8::First(engine::Trim(AnalyticsManager::TextOf(value)), kLongestText));
    }
  };
  return {std::string(key), std::visit(convert, value)};
}

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  if (engine::Device::Current().platform == engine::Platform::iOS) {
    // Set before subscribing, so that they hold from the first event passed on here.
    AnalyticsSink::OfEngine().limit_user_tracking = true;
    AnalyticsSink::OfEngine().device_statistics = false;
  }
  SubscribeOnce(&Log);
}

// A screen view keeps only its screen's name. In other events `int` and `float` stay as they are
// and the rest becomes text, so a `double` arrives as a string.
void AnalyticsEngineLog::Log(const std::string& event, const Fields& fields) {
  if (IsScreenView(event, fields)) return AnalyticsSink::OfEngine().Record(event, {{"screen", ScreenName(fields)}});
  AnalyticsFields copy;
  for (const auto& [key, value] : fields) {
    const bool stays = std::holds_alternative<int>(value) || std::holds_alternative<float>(value);
    copy.emplace_back(key, stays ? value : AnalyticsManager::TextOf(value));
  }
  AnalyticsSink::OfEngine().Record(event, copy);
}

}  // namespace Qor::AnalyticsLog
