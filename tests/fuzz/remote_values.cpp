// Remote values come as a JSON object, from the server and from the copy that an earlier run kept, and a value may
// hold a dictionary as JSON text. Whatever the bytes, reading them gives values or nothing, and a dictionary or what
// its callers catch.

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/temporary_folder.h"
#include "engine/device/services/remote_values.h"
#include "services/remoteconfig/remote_config_service.h"
#include "tests/fuzz/fuzz.h"

namespace {

engine::RemoteValues::Values Served(const std::filesystem::path& data_dir, std::string_view json) {
  std::ofstream(data_dir / "remote-values.json", std::ios::binary | std::ios::trunc) << json;
  const QuietRun run(data_dir);
  return engine::RemoteValues().served;
}

}  // namespace

NUBBA_FUZZ_INPUT(bytes) {
  static const engine::TemporaryFolder folder;
  const engine::RemoteValues::Values values = Served(folder.Path(), bytes);
  for (const auto& [key, text] : values) {
    try {
      static_cast<void>(Qor::Services::RemoteConfigService::DictionaryOf(key, text));
    } catch (const std::runtime_error&) {
    }
  }
  // As a fetch keeps them for the next run.
  const std::string kept = nlohmann::ordered_json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  Expect(Served(folder.Path(), kept) == values, "kept values read back the same");
}
