/*
 * Wraps an engine app so that a test can restart it, step it frame by frame and add content of its
 * own. The folders, settings and collected log outlive each restart, while the app itself is
 * replaced. Tests claim the errors they expect, and the destructor reports the rest.
 */
#include "tests/support/test_app.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TestApp::TestApp(engine::App::Setup setup, engine::RunSettings settings)
    : setup_(setup), settings_(std::move(settings)) {
  settings_.data_dir = folder_.Path() / "data";
  settings_.content_dirs = engine::content::TestDirs();
  // Put in front of the real folders, so that what Write adds is found first.
  settings_.content_dirs.insert(settings_.content_dirs.begin(), folder_.Path() / "content");
  Restart();
}

TestApp::~TestApp() {
  // Quit before the log is read, so that errors logged on the way out count too.
  app_.reset();
  for (const auto& entry : log_) {
    if (entry.severity >= engine::log::Severity::Error) ADD_FAILURE() << "logged: " << entry.text;
  }
}

void TestApp::Write(const std::string& name, std::string_view text) const {
  const fs::path file = folder_.Path() / "content" / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void TestApp::WriteScene(const std::string& scene, std::string_view text) const {
  const std::string suffix = ".scene.yaml";
  const std::vector<std::string> files = engine::content::List("", suffix);
  // The slash makes the whole name match: `Map` finds `levels/Map` but not `levels/WorldMap`. With
  // no match the scene goes to the top folder.
  const auto real = std::ranges::find_if(files, [&](const std::string& file) { return file.ends_with('/' + scene); });
  Write((real == files.end() ? scene : *real) + suffix, text);
}

void TestApp::StartWith(std::string_view objects_yaml) {
  Write("Test.scene.yaml", fmt::format("objects: {}", objects_yaml));
  Start("Test");
}

void TestApp::StartOrOpen(std::string_view scene) {
  if (started_) return engine::scenes::OpenNow(scene);
  Start(scene);
}

void TestApp::Restart() {
  started_ = false;
  app_.reset();
  app_.emplace(settings_, setup_);
  engine::log::PrintFrom(engine::log::Severity::Fault);
  engine::log::OnEntry() += {&listener_, [this](const engine::log::Entry& entry) { log_.push_back(entry); }};
}

void TestApp::Frames(int count) {
  while (count-- > 0) app_->Frame();
}

void TestApp::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / engine::clock::kFrame))); }

bool TestApp::Until(const std::function<bool()>& condition, float limit) {
  // The condition is checked before the first frame and after the last: a limit of 3 frames gives
  // 4 checks.
  for (auto frames = std::lround(limit / engine::clock::kFrame); !condition(); --frames) {
    if (frames == 0) return false;
    app_->Frame();
  }
  return true;
}

int TestApp::Claim(std::string_view text) {
  return static_cast<int>(
      std::erase_if(log_, [&](const auto& entry) { return entry.text.find(text) != std::string::npos; }));
}
