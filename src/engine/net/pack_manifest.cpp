/*
 * Turns a manifest into lines of text and back, and finds a pack's hash by going through the list.
 */
#include "engine/net/pack_manifest.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/net/pack_archive.h"

namespace engine {

PackManifest PackManifest::Read(std::string_view text) {
  PackManifest manifest;
  for (const std::string_view line : Split(text, '\n')) {
    if (line.empty()) continue;
    // Only the first space divides the line, so a name may hold more of them. Without a space, gap
    // is npos, which the test below refuses just as it does an empty name.
    const std::size_t gap = line.find(' ');
    const auto hash = PackHash::Parse(line.substr(0, gap));
    if (!hash || gap >= line.size() - 1) {
      throw PackError(fmt::format("entry {} of the manifest is not a hash and a name", manifest.packs.size() + 1));
    }
    manifest.packs.push_back({std::string(line.substr(gap + 1)), *hash});
  }
  return manifest;
}

std::string PackManifest::Write() const {
  std::string text;
  for (const Entry& pack : packs) text += fmt::format("{} {}\n", pack.hash.Text(), pack.name);
  return text;
}

// The first entry wins if a name is listed twice.
PackHash PackManifest::HashOf(std::string_view name) const {
  for (const Entry& pack : packs) {
    if (EqualsIgnoringCase(pack.name, name)) return pack.hash;
  }
  return {};
}

}  // namespace engine
