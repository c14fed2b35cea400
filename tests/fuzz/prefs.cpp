// The preferences file is the player's progress, and anything may have become of it. Whatever its bytes, reading it
// gives its values or sets it aside, and any text saved after it reads back.

#include <fstream>

#include "engine/core/prefs.h"
#include "engine/core/temporary_folder.h"
#include "tests/fuzz/fuzz.h"

NUBBA_FUZZ_INPUT(bytes) {
  static const engine::TemporaryFolder folder;
  const std::filesystem::path data_dir = folder.Path();
  std::filesystem::remove(data_dir / "prefs.spare");
  std::ofstream(data_dir / "prefs", std::ios::binary | std::ios::trunc) << bytes;
  {
    const QuietRun run(data_dir);
    static_cast<void>(engine::Prefs::GetInt(bytes));
    engine::Prefs::SetString("added", bytes);
    engine::Prefs::Save();
  }
  std::filesystem::remove(data_dir / "prefs.damaged");
  const QuietRun run(data_dir);
  Expect(engine::Prefs::GetString("added") == bytes, "a saved text reads back");
  Expect(!std::filesystem::exists(data_dir / "prefs.damaged"), "a saved file is whole");
}
