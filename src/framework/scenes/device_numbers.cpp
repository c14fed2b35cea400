/*
 * Replaces the decimal point with a comma unless the device's language is listed as using a point.
 */
#include "framework/scenes/device_numbers.h"

#include <algorithm>
#include <string_view>

#include "engine/device/device.h"

namespace Qor {

std::string InDeviceFormat(std::string number) {
  static constexpr std::string_view kWithPoint[] = {"", "ar", "en", "fil", "he", "hi", "ja", "ko", "th", "tl", "zh"};
  const std::string_view language = engine::Device::Current().language;
  // Only the part before the first hyphen counts: "en-GB" is looked up as "en" and keeps "1.5",
  // while "de-DE" becomes "de" and gives "1,5".
  if (std::ranges::count(kWithPoint, language.substr(0, language.find('-'))) == 0) {
    std::ranges::replace(number, '.', ',');
  }
  return number;
}

}  // namespace Qor
