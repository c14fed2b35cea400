#pragma once

#include <string>

namespace Qor {

/// A number written with a decimal point, as the device's language writes it: "1.5" or "1,5".
std::string InDeviceFormat(std::string number);

}  // namespace Qor
