/*
 * Starts a test app with the engine, the framework modules and the sound system, and registers the
 * test clips by name once Open() is called. Tests hand out Note() callbacks and read `diary` to
 * learn which ran and in what order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/audio/started_clips.h"
#include "framework/core/register.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/register.h"
#include "framework/scenes/register.h"
#include "framework/ui/register.h"
#include "services/audio/audio_controller.h"
#include "services/audio/register.h"
#include "tests/support/test_app.h"

/// A phone with the sound system and no sound device. "tone" and "two steps" each last a second.
class SoundFixture : public testing::Test {
 protected:
  static void Modules(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    Qor::RegisterCore(registry);
    Qor::RegisterUi(registry);
    Qor::RegisterScenes(registry);
    Qor::RegisterLocalization(registry);
    Qor::Audio::RegisterSound(registry);
  }

  void Open(std::string_view objects = "[]") {
    app.StartWith(objects);
    for (const auto& clip : engine::Clip::LoadFolder("TestSounds/")) Qor::LocalizationManager::AddSound(clip, false);
  }

  /// Writes `entry` into the diary.
  engine::Callback<> Note(std::string entry) {
    // Keeps its own copy of `entry`, since the callback may run many frames later.
    return {&owner, [this, entry] { diary += entry; }};
  }

  // Declared before `app` and so destroyed after it: callbacks that run while the app shuts down
  // still find the diary and their owner.
  std::string diary;
  engine::Tracked owner;
  TestApp app{&Modules, {.device = "phone"}};
};
