#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

/// An app for one test, with a data folder of its own. Any error or fault that the test does not claim fails it.
class TestApp {
 public:
  /// The folders in `settings` are filled in here.
  explicit TestApp(
      engine::App::Setup setup = [](engine::Registry&) {}, engine::RunSettings settings = {});
  ~TestApp();

  /// Adds a content file that only this test sees, and that hides a real one of the same name.
  void Write(const std::string& name, std::string_view text) const;
  /// The same for a scene, in whichever folder the real one of that name lies.
  void WriteScene(const std::string& scene, std::string_view text) const;

  /// Runs the start-up hooks and opens that scene. Without this there is an empty scene and no hook has run.
  void Start(std::string_view scene = {}) {
    started_ = true;
    app_->Start(scene);
  }
  /// Starts in that scene, or, once started, opens it as the start would: the start-up hooks run once a run, since
  /// what they make lives for the whole run.
  void StartOrOpen(std::string_view scene);
  /// Starts in a scene named "Test" that has these objects.
  void StartWith(std::string_view objects_yaml);
  /// Quits and makes a new app, not yet started, on the same folders.
  void Restart();

  void Frames(int count = 1);
  /// That much real time passes, to the nearest frame.
  void Wait(float seconds);
  /// Runs frames until the condition holds; false if it has not within `limit` seconds.
  [[nodiscard]] bool Until(const std::function<bool()>& condition, float limit = 10);

  /// How many log entries that contain `text` have come since they were last claimed.
  int Claim(std::string_view text);

  engine::App& App() { return *app_; }
  /// Changes count from the next `Restart`.
  engine::RunSettings& Settings() { return settings_; }

 private:
  engine::TemporaryFolder folder_;
  engine::App::Setup setup_;
  engine::RunSettings settings_;
  engine::Tracked listener_;
  std::vector<engine::log::Entry> log_;
  std::optional<engine::App> app_;
  bool started_ = false;
};
