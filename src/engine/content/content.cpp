/*
 * Turns content names into files by trying the run's content folders in order, so a file in an
 * earlier folder hides its namesake in a later one. `Yaml` and `Resource` both look up through
 * `Find`, but only `Yaml` keeps what it has read. Absolute names and those with a `..` part find
 * nothing.
 */
#include "engine/content/content.h"

#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/run.h"

namespace engine::content {
namespace {

namespace fs = std::filesystem;

PerRun<std::map<std::string, Node, std::less<>>> parsed;

const std::vector<fs::path>& Dirs() { return Run::Current().Settings().content_dirs; }

// Compares whole path parts: `a..b` passes, while `a/../b` is refused although it would end up
// inside.
bool StaysInside(const fs::path& name) { return name.is_relative() && std::ranges::find(name, "..") == name.end(); }

}  // namespace

fs::path ShareDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/nubba"; }

std::vector<fs::path> GameDirs() { return {ShareDir() / "content", ShareDir() / "baked"}; }

std::vector<fs::path> TestDirs() {
  std::vector<fs::path> dirs = GameDirs();
  dirs.insert(dirs.begin(), {ShareDir() / "test-content", ShareDir() / "test-baked"});
  return dirs;
}

std::optional<fs::path> Find(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  for (const fs::path& dir : Dirs()) {
    if (std::error_code ignored; fs::is_regular_file(dir / name, ignored)) return dir / name;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
  if (!StaysInside(folder)) return {};
  // Merges names that several folders hold.
  std::set<std::string> names;
  for (const fs::path& dir : Dirs()) {
    std::error_code missing;
    // Given an error code, a content folder that lacks `folder` yields no entries instead of
    // throwing.
    for (const auto& entry : fs::recursive_directory_iterator(dir / folder, missing)) {
      if (!entry.path().native().ends_with(suffix) || !entry.is_regular_file()) continue;
      const std::string name = entry.path().lexically_relative(dir).string();
      // With the suffix `.scene.yaml`, `flight/sky.scene.yaml` becomes `flight/sky`.
      names.insert(name.substr(0, name.size() - suffix.size()));
    }
  }
  return {names.begin(), names.end()};
}

const Node& Yaml(std::string_view name) {
  if (const auto found = parsed->find(name); found != parsed->end()) return found->second;
  const auto file = Find(name);
  const auto text = file ? ReadFile(*file) : std::nullopt;
  if (!text) throw ContentError(fmt::format("{}: no such file in the content", name));
  // Map entries stay in place when others are added, so references handed out earlier remain
  // valid. If parsing throws, nothing is stored.
  return parsed->emplace(name, Node::Parse(*text, std::string(name))).first->second;
}

std::optional<std::string> Resource(std::string_view name, std::string_view extension) {
  const auto file = Find(fmt::format("{}{}{}", kResources, name, extension));
  return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace engine::content
