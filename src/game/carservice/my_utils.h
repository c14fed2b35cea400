#pragma once

#include <string_view>

#include "engine/core/text.h"

class MyUtils {
 public:
  /// 0 for a text that is no decimal integer.
  static int ParseString(std::string_view text) { return engine::ParseNumber<int>(engine::Trim(text)).value_or(0); }
};
