/*
 * Makes a folder with a unique name in the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "nubba-XXXXXX";
  // Fills in the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
