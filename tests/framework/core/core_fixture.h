#pragma once

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "framework/core/register.h"
#include "framework/ui/register.h"
#include "tests/support/test_app.h"

/// An app of the engine and the framework's core, and a diary of what was called.
class CoreFixture : public testing::Test {
 protected:
  static void Modules(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    Qor::RegisterCore(registry);
    Qor::RegisterUi(registry);
  }

  /// Writes `entry` into the diary.
  engine::Callback<> Note(std::string entry) {
    return {&owner, [this, entry] { diary += entry; }};
  }
  std::string TakeDiary() { return std::exchange(diary, {}); }

  void UseSettings(std::string_view yaml) {
    app.Write("resources/ProjectSettings.yaml", yaml);
    app.Restart();
  }

  std::string diary;
  engine::Tracked owner;
  TestApp app{&Modules};
};
