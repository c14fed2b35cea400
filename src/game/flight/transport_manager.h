#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/enum.h"

/// The aircraft chosen for the next flight. It outlasts scene loads and is never stored.
class TransportManager {
 public:
  /// In the order of the garage's cards and of every scene's list of aircraft.
  ENGINE_MEMBER_ENUM(Transports, int, defaultType, HelicopterType1, HelicopterType2, HelicopterType3, HelicopterType4,
                     HelicopterType5);

  static Transports selectedTransport();
  static void SetSelectedTransport(Transports transport);

  /// The chosen one's entry in a list of all aircraft. Throws when the list is too short.
  template <class T>
  static const T& SelectedOf(const std::vector<T>& aircraft) {
    return aircraft.at(static_cast<std::size_t>(selectedTransport()));
  }
};
