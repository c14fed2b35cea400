/*
 * Runs the localization tests in an app with the engine and the framework's modules registered, on
 * a simulated phone set to English. Tests put settings and sounds in place as files and then start
 * or restart the app.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/core/files.h"
#include "framework/core/register.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/register.h"
#include "framework/scenes/register.h"
#include "framework/ui/register.h"
#include "services/audio/register.h"
#include "services/bundles/register.h"
#include "tests/support/test_app.h"

class LanguageFixture : public testing::Test {
 protected:
  using Language = Languages::Language;
  using Manager = Qor::LocalizationManager;

  static void Register(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    Qor::RegisterCore(registry);
    Qor::RegisterUi(registry);
    Qor::RegisterScenes(registry);
    Qor::RegisterLocalization(registry);
    Qor::Audio::RegisterSound(registry);
    Qor::RegisterBundles(registry);
  }

  /// Makes a new app with these project settings.
  void Configure(std::string_view settings) {
    // Written before the restart, since it is the restarted app that is meant to run with them.
    app.Write("resources/ProjectSettings.yaml", settings);
    app.Restart();
  }

  /// "TestSounds/tone" or "TestSounds/two steps", once more under another name.
  void CopySound(std::string_view original, const std::string& name) {
    // The dereference needs an original that exists. The copy goes under the app's own resources,
    // so the folder in its name decides whether it counts as a voice of one language or a common
    // sound.
    app.Write("resources/Sounds/" + name + ".ogg", *engine::content::Resource(original, ".ogg"));
  }

  TestApp app{Register, {.device = "phone", .language = "en"}};
};
