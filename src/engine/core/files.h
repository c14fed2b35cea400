#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Empty when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder if need be. Whenever the program dies, the file is either the old one or the whole new one.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
