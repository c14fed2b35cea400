#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/pack_hash.h"

/// Downloaded packs, kept in the data folder by file name and version. `address` is a whole address or just its file
/// name, so two servers share their entries. Files are named by digests, never by anything that came from outside.
namespace engine::pack_cache {

bool Has(std::string_view address, PackHash version);
std::optional<std::string> Read(std::string_view address, PackHash version);
/// All or nothing. A failure is logged as a warning, since the game can go on without.
void Write(std::string_view address, PackHash version, std::string_view bytes);

void Evict(std::string_view address, PackHash version);
void EvictAllVersions(std::string_view address);
void EvictOtherVersions(std::string_view address, PackHash kept);

}  // namespace engine::pack_cache
