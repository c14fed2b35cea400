#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

/// The package ids of `resources/StorePages.yaml`. An id that is empty or missing opens nothing.
struct StorePages {
  static void Describe(engine::Fields<StorePages>& fields);

  static void Open(std::string_view package);
  static void OpenOwn();
  /// Counted from 0.
  static void OpenOther(std::size_t index);

  std::string own;
  std::vector<std::string> others;
};
