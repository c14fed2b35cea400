#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"

/// Tells whoever listens that an object which carries it has been switched on or off.
/// No shipped scene places it.
class EnabledDisabled final : public engine::Component {
 public:
  static engine::Event<>& OnEventEnable() { return *on_enable; }
  static engine::Event<>& OnEventDisable() { return *on_disable; }

  /// Raised by nobody here; others may.
  engine::Event<> Enabled, Disabled;

 private:
  void OnEnable() override { OnEventEnable()(); }
  void OnDisable() override {
    engine::log::Info("### OnDisable");
    OnEventDisable()();
  }

  static inline engine::PerRun<engine::Event<>> on_enable, on_disable;
};
