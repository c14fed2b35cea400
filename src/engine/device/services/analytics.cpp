#include "engine/device/services/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/device/device.h"

namespace engine {

struct AnalyticsSinks {
  AnalyticsSink service{"analytics-service"};
  AnalyticsSink engine{"analytics-engine"};
};

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kLargestFile = 1 << 20;

PerRun<AnalyticsSinks> sinks;

Json ToJson(std::monostate) { return nullptr; }
template <class T>
Json ToJson(const T& value) {
  return value;
}

std::string LineOf(std::string_view event, const AnalyticsFields& fields) {
  Json line{{"event", event}, {"fields", Json::object()}};
  for (const auto& [key, value] : fields) line["fields"][key] = std::visit([](auto& v) { return ToJson(v); }, value);
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void MakeRoom(const fs::path& file) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (const auto size = fs::file_size(file, error); !error && size > kLargestFile) {
    fs::rename(file, fs::path(file) += ".old", error);
  }
}

}  // namespace

AnalyticsSink& AnalyticsSink::OfService() { return sinks->service; }
AnalyticsSink& AnalyticsSink::OfEngine() { return sinks->engine; }

AnalyticsSink::AnalyticsSink(std::string_view name)
    : StandIn(name), file_(Run::Current().Settings().data_dir / fmt::format("{}.jsonl", name)) {}

void AnalyticsSink::Record(std::string_view event, const AnalyticsFields& fields) {
  ThrowUnlessWorking();
  if (!Device::Current().IsMobile()) return;
  MakeRoom(file_);
  std::ofstream file(file_, std::ios::app);
  file << LineOf(event, fields) << std::endl;
  if (!file && !std::exchange(write_failed_, true)) log::Warning("cannot write {}", file_.string());
}

std::vector<std::string> AnalyticsSink::Lines() const {
  std::vector<std::string> lines;
  std::ifstream file(file_);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace engine
