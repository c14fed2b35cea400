#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The size beyond which a file is taken for damaged, unless its reader names a smaller one: far above any picture,
/// sound or scene that the game ships, and small enough to hold in memory.
constexpr std::uintmax_t kLargestFile = 256 << 20;

/// The whole file, or empty when it is missing, unreadable, no plain file, or larger than `largest` bytes; `error`
/// then says which, `std::errc::file_too_large` for the last. The size is looked at before a byte is read, so a huge
/// or sparse file costs nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t largest, std::error_code& error);

/// The same, and a file over the limit is reported in a warning as damaged.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t largest = kLargestFile);

/// Makes the folder if need be. Whenever the program or the machine dies, the file is either the old one or the whole
/// new one. An error after the rename, from syncing the folder, comes with the new file already in place.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
