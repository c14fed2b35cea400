// A store's answer: a web page on Android, a lookup's JSON on iOS, and the listing kept from an earlier run. Whatever
// the bytes, reading them gives a listing, nothing, or an exception, which the loader logs.

#include <unistd.h>

#include <stdexcept>

#include "engine/core/temporary_folder.h"
#include "framework/appstore/application_info_loader.h"
#include "tests/fuzz/fuzz.h"

using namespace Qor::AppStore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An Android page that cannot be read is set down in the working folder.
  static const engine::TemporaryFolder folder;
  Expect(chdir(folder.Path().c_str()) == 0, "the fuzzer can work in a folder of its own");
  static const QuietRun run(folder.Path());
  return 0;
}

NUBBA_FUZZ_INPUT(bytes) {
  // Whatever was read is kept as JSON, and must read back.
  for (const engine::Platform platform : {engine::Platform::Android, engine::Platform::iOS}) {
    ApplicationInfoLoader loader(platform, {});
    loader.info.description = "Known";
    std::optional<ApplicationInfo> app;
    try {
      app = platform == engine::Platform::Android ? loader.ParseAndroidPage(bytes)
                                                  : ApplicationInfoLoader::ParseiOSPage(bytes);
    } catch (const std::exception&) {
      continue;
    }
    if (app) static_cast<void>(ApplicationInfo::FromJson(app->ToJson()));
  }

  std::optional<ApplicationInfo> kept;
  try {
    kept = ApplicationInfo::FromJson(bytes);
  } catch (const std::exception&) {
    return;
  }
  Expect(ApplicationInfo::FromJson(kept->ToJson()).ToJson() == kept->ToJson(), "a kept listing reads back the same");
}
