#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/run.h"

namespace engine {
class Scene;
}

namespace Qor {

ENGINE_ENUM(AnalyticsEvents, int, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom = 7,
            LevelComplete = 10, DownloadFromServer, Notification);

/// The one place where events are reported. On a phone they go straight to the sinks; elsewhere they are dropped.
/// From its first use on, it reports each change of the active scene as "LogScreen".
class AnalyticsManager {
 public:
  using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
  struct Field {
    bool operator==(const Field&) const = default;

    std::string key;
    Value value;
  };
  /// In the order of adding; no key comes twice.
  using Fields = std::vector<Field>;

  /// A text, or a standard event.
  struct Name : std::string {
    template <std::convertible_to<std::string_view> Text>
    Name(const Text& text) : std::string(text) {}
    Name(AnalyticsEvents event) : std::string(engine::NameOf(event)) {}
  };

  /// An event to which any thread may subscribe.
  template <class... Args>
  class SharedEvent {
   public:
    void operator+=(engine::Callback<Args...> listener) {
      const std::lock_guard lock(mutex_);
      event_ += std::move(listener);
    }
    void operator-=(const engine::Callback<Args...>& listener) {
      const std::lock_guard lock(mutex_);
      event_ -= listener;
    }

   private:
    friend class AnalyticsManager;

    engine::Event<Args...> Listeners() {
      const std::lock_guard lock(mutex_);
      return event_;
    }

    std::mutex mutex_;
    engine::Event<Args...> event_;
  };
  using EventHandler = SharedEvent<const std::string&, const Fields&>;
  using ScreenViewHandler = SharedEvent<std::string&, engine::Scene&>;

  static constexpr char field_separator = ';';
  static constexpr char value_separator = ':';
  static constexpr std::size_t event_name_limit = 40;
  static constexpr std::string_view default_field_name = "message";

  /// The sinks. One that throws keeps that event from those after it, and stays subscribed.
  static EventHandler& OnLogEvent();
  /// Listeners may rewrite the screen's name, or empty it so that nothing is reported.
  static ScreenViewHandler& OnScreenViewLog();

  /// Above 0 it is appended to the names of screens: "Map_2".
  static int game_mode();
  static void SetGameMode(int mode);

  static void Log(const Name& event_name, const Fields& fields = {});
  /// As the field "message", unless it is empty.
  static void Log(const Name& event_name, std::string_view value);
  static void Log(const Name& event_name, std::string_view field_name, Value value);
  /// With the fields of a text like "level:12;time:3.5".
  static void LogEvent(const Name& event_name, std::string_view message);
  static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

  /// A piece without a colon is the field "message". Of two pieces with one key, the later gives the value.
  static Fields ConvertStringToFieldss(std::string_view message);
  static std::string ConvertFieldsToString(const Fields& fields);
  /// Empty for no value.
  static std::string TextOf(const Value& value);

 private:
  struct State;
  static engine::PerRun<State> state_;

  static void ReportScreen(engine::Scene& scene);
};

}  // namespace Qor
