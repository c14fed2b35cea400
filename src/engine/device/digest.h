#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. Good for naming things, not for guarding them.
std::string Md5(std::string_view bytes);

/// Like "0f8fad5b-d9cb-469f-a165-70867728950e", drawn from the run's chance.
std::string NewGuid();

}  // namespace engine
