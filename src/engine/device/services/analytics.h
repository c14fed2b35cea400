#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/device/services/stand_in.h"

namespace engine {

using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
/// In the order in which they were added.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A place where events go. On a mobile device each becomes a line of a file in the data folder, and goes no further:
///
///     {"event":"LevelStart","fields":{"level":"Forest"}}
///
/// `Failing`: `Record` throws `std::runtime_error`.
class AnalyticsSink final : public StandIn {
 public:
  // The service's own event for a change of screen, and its fields.
  static constexpr std::string_view kScreenView = "screen_view";
  static constexpr std::string_view kScreenClass = "screen_class";
  static constexpr std::string_view kScreenName = "screen_name";

  /// The analytics service: analytics-service.jsonl.
  static AnalyticsSink& OfService();
  /// The engine's own: analytics-engine.jsonl.
  static AnalyticsSink& OfEngine();

  void Record(std::string_view event, const AnalyticsFields& fields = {});

  /// The file's lines, those of earlier runs too. Once it passes a megabyte it is set aside and begun anew.
  std::vector<std::string> Lines() const;

  // A real service would act on these; the stand-in only keeps them.
  bool limit_user_tracking = false;
  bool device_statistics = true;

 private:
  friend struct AnalyticsSinks;

  explicit AnalyticsSink(std::string_view name);

  std::filesystem::path file_;
  bool write_failed_ = false;
};

}  // namespace engine
