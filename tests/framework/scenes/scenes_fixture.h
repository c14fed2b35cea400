/*
 * Sets up scene-change tests on a small app of four scenes written as files. The constructor
 * writes those files and the project settings, then restarts the app so that it comes up with
 * them. Tests start a change through Loader, let the robot step frames until the cover is gone,
 * and judge the order of events by one shared diary that callbacks, loadables and FadeWatch append
 * to.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/ui/graphic.h"
#include "framework/core/register.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/register.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/ui/register.h"
#include "services/audio/register.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

using Loader = Qor::SceneLoaderBase;

/// A phone that starts in "Hall" and also has "Yard", "Stall" and the first scene "Lobby". Each is one large lamp that
/// goes out when it is tapped.
class ScenesFixture : public testing::Test {
 protected:
  ScenesFixture() {
    for (const std::string name : {"Hall", "Yard", "Stall", "Lobby"}) {
      app.Write(name + ".scene.yaml", R"(objects:
        - name: Canvas
          with: {ui.Canvas: }
          children:
            - name: Lamp
              with: {ui.Rect: {anchor: Fill}, ui.Image: , ui.Button: {on_click: {call: SetActive, with: false}}})");
    }
    app.Write("resources/ProjectSettings.yaml", "first_scene_name: Lobby");
    // Has to follow the writes above, because the app reads the scenes and settings as it starts.
    Restart();
  }

  static void Modules(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    Qor::RegisterCore(registry);
    Qor::RegisterUi(registry);
    Qor::RegisterScenes(registry);
    Qor::Audio::RegisterSound(registry);  // the warning panel's buttons click
  }

  void Restart(std::string_view scene = "Hall") {
    app.Restart();
    app.Start(scene);
    app.Frames();
  }

  // Pass arriving_in when the change is expected to end elsewhere, as in Go("Nowhere", "Lobby");
  // left empty, it means the requested scene.
  void Go(std::string_view scene, std::string_view arriving_in = {}) {
    Loader::SwitchToScene(scene);
    robot.UntilUncovered(arriving_in.empty() ? scene : arriving_in);
  }

  /// Real seconds until the condition holds.
  float TimeUntil(const std::function<bool()>& condition) {
    const float start = engine::clock::RealTime();
    robot.Until("the condition", condition);
    return engine::clock::RealTime() - start;
  }

  // The lamp fills the canvas, so any uncovered point hits it. False means that something took the
  // tap first, which is how tests detect a cover that still blocks input.
  bool TapPutsLampOut() {
    robot.Tap(engine::Vec2{20, 20});
    return !play::FindActive("Lamp");
  }

  static float Cover() { return Qor::ServiceFade::Instance()->Get<engine::ui::Group>()->alpha; }
  static bool ShowsLoading() { return bool{play::FindActive("FadeScreen/Loading")}; }

  engine::Callback<> Note(std::string entry) {
    return {&owner, [this, entry] { diary += entry; }};
  }
  std::string TakeDiary() { return std::exchange(diary, {}); }

  static std::shared_ptr<Qor::LoadableObject> AsLoadable(engine::Routine work, std::string identifier = "work") {
    return std::make_shared<Qor::LoadableObject::LoadableEnumerator>(std::move(identifier), std::move(work));
  }

  // The entry is taken by value so that the coroutine keeps its own copy across the wait.
  engine::Routine NoteAfter(float seconds, std::string entry) {
    co_await engine::RealSeconds{seconds};
    diary += entry;
  }

  std::string diary;
  // Declared before app, and so destroyed after it: callbacks bound to the owner stay valid while
  // the app shuts down. The same holds for diary.
  engine::Tracked owner;
  TestApp app{&Modules, {.device = "phone", .language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};

/// Writes "dark" and "visible" into a diary.
class FadeWatch : public engine::Tracked, public Qor::IFadeCallbackReceiver {
 public:
  explicit FadeWatch(std::string& diary) : diary_(diary) { Qor::ServiceFade::AddReceiver(this); }

  void OnScreenBeganToGetDark() override { diary_ += "dark "; }
  void OnScreenBecameFullyVisible() override { diary_ += "visible "; }

 private:
  // A reference to the caller's string, which must therefore outlive the watch.
  std::string& diary_;
};
