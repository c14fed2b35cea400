#pragma once

#include <string>

#include "engine/core/event.h"

namespace AirGarage {

using Callback = engine::Callback<>;

/// How the garage's strip, cards and buttons hear of one another.
class EventsManager {
 public:
  using CallBack = engine::Callback<>;
  using CallBackInt = engine::Callback<int>;
  using CallBackStr = engine::Callback<const std::string&>;

  static engine::Event<>& OnStartScroll();
  static engine::Event<>& OnSetTransport();
  static engine::Event<int>& OnTapToTransport();

  static void StartScroll() { OnStartScroll()(); }
  static void SetTransport() { OnSetTransport()(); }
  static void TapToTransport(int value) { OnTapToTransport()(value); }
};

}  // namespace AirGarage
