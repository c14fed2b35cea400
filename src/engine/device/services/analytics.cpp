/*
 * Turns events into lines of JSON, appended to one file per sink in the run's data folder. Record
 * checks the service's health and the device, sets an overgrown file aside, then builds and
 * appends the line. The file is opened and closed for each event, and Lines reads it back from the
 * disk.
 */
#include "engine/device/services/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/device/device.h"

namespace engine {

// Stands outside the unnamed namespace because AnalyticsSink, whose constructor is private, names
// it as a friend.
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

// A key given twice keeps its last value. Line breaks in a text are escaped, so an event stays on
// one line, and bytes that are not UTF-8 are replaced where dump would otherwise throw.
std::string LineOf(std::string_view event, const AnalyticsFields& fields) {
  Json line{{"event", event}, {"fields", Json::object()}};
  for (const auto& [key, value] : fields) line["fields"][key] = std::visit([](auto& v) { return ToJson(v); }, value);
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void MakeRoom(const fs::path& file) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The size is taken before the append, so a file may pass the limit by its last line. A missing
  // file sets the error and is left alone; an earlier .old file is replaced.
  if (const auto size = fs::file_size(file, error); !error && size > kLargestFile) {
    fs::rename(file, fs::path(file) += ".old", error);
  }
}

/// Adds one whole line. One that a full disk cuts short is taken back; should even that fail, or the program die in
/// mid-line, the next line still begins on a line of its own.
bool AppendLine(const fs::path& file, std::string line) {
  const int descriptor = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  struct stat status {};
  char last = '\n';
  const bool known = fstat(descriptor, &status) == 0;
  if (known && status.st_size > 0 && pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n') {
    line.insert(0, 1, '\n');
  }
  line += '\n';
  std::string_view rest = line;
  bool written = known;
  // One write may take only a part: 60 of 100 bytes leave 40 for the next round. An interrupted
  // one is tried again.
  while (written && !rest.empty()) {
    const ssize_t count = write(descriptor, rest.data(), rest.size());
    if (count >= 0) {
      rest.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      written = false;
    }
  }
  if (!written && known) {
    const int taken_back = ftruncate(descriptor, status.st_size);
    static_cast<void>(taken_back);  // if not, the next line begins on its own all the same
  }
  // close stands first so that it runs after a failed write too.
  return close(descriptor) == 0 && written;
}

}  // namespace

AnalyticsSink& AnalyticsSink::OfService() { return sinks->service; }
AnalyticsSink& AnalyticsSink::OfEngine() { return sinks->engine; }

AnalyticsSink::AnalyticsSink(std::string_view name)
    : StandIn(name), file_(Run::Current().Settings().data_dir / fmt::format("{}.jsonl", name)) {}

void AnalyticsSink::Record(std::string_view event, const AnalyticsFields& fields) {
  // Comes before the device check, so a failing sink throws off mobile too.
  ThrowUnlessWorking();
  if (!Device::Current().IsMobile()) return;
  MakeRoom(file_);
  // The flag is never cleared, so a sink warns once however many events are lost.
  if (!AppendLine(file_, LineOf(event, fields)) && !std::exchange(write_failed_, true)) {
    log::Warning("cannot write {}", file_.string());
  }
}

std::vector<std::string> AnalyticsSink::Lines() const {
  std::vector<std::string> lines;
  std::ifstream file(file_);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace engine
