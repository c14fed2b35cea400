/*
 * Counts taps on an object and, once there are enough in time, swaps the running scene for an
 * empty one that holds the access gate and then the tester menu. The name of the scene left behind
 * travels along as a string, from `ShowAccessWindow` through the gate's success callback to
 * `ShowWindow`, and ends in `ReturnTo`. The opened flag and the menu's listeners are kept per run,
 * outside any one component.
 */
#include "framework/hiddenmenu/hidden_information.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/qor_settings.h"
#include "framework/hiddenmenu/access_gate_window.h"
#include "framework/hiddenmenu/hidden_window.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor {
namespace {

constexpr float kSeriesSeconds = 8;
constexpr int kTapsToOpen = 6, kTapsToOpenInEditor = 4;
constexpr engine::Color kBackdrop{140 / 255.f, 57 / 255.f, 57 / 255.f, 1};

struct State {
  engine::Event<engine::Ref<engine::Object>> onCreateGUI;
  bool isOpened = false;
};

engine::PerRun<State> state;

}  // namespace

class HiddenInformation::AccessWindow final : public Utility::AccessGateWindow {
 public:
  using AccessGateWindow::AccessGateWindow;
};

void HiddenInformation::Describe(engine::Fields<HiddenInformation>& fields) {
  fields.Add("active", &HiddenInformation::active);
}

void HiddenInformation::ShowAccessWindow() {
  engine::Scene& left = engine::scenes::Active();
  // Copied while the scene is still loaded, because the way back needs the name after the scene is
  // gone.
  const std::string name = left.Name();
  engine::scenes::Create("HiddenMenu");
  engine::scenes::Unload(left);
  engine::Object::Create("Camera")->Add<engine::Camera>()->clear = kBackdrop;

  if (Utility::EditorBridge::isEditor()) return ShowWindow(name);
  // On a match the gate removes itself and calls `ShowWindow` with this same name.
  CanvasConstructor::Make<AccessWindow>(QorSettings::settings().access_code, &ShowWindow, name, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  CanvasConstructor::Make<HiddenWindow>(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

void HiddenInformation::ReturnTo(const std::string& scene) {
  const auto load = engine::scenes::Load(scene);
  // When the load cannot start, the current scene simply stays.
  if (!load) return engine::log::Error("Hidden menu cannot return to the scene {}", scene);
  load->on_done += &CanvasConstructor::CreateEventSystemIfNotExist;
}

bool HiddenInformation::isOpened() { return state->isOpened; }

void HiddenInformation::SetOpened(bool opened) { state->isOpened = opened; }

engine::Event<engine::Ref<engine::Object>>& HiddenInformation::onCreateGUI() { return state->onCreateGUI; }

void HiddenInformation::OnPointerClick(const engine::ui::Pointer&) {
  if (!active) return;
  // The first tap starts the clock and later ones do not prolong it: five taps within the eight
  // seconds are forgotten at their end, and the next counts as the first again.
  if (clicksInRow == 0) CallLater({this, &HiddenInformation::ClearCountClicks}, kSeriesSeconds);
  if (++clicksInRow < (Utility::EditorBridge::isEditor() ? kTapsToOpenInEditor : kTapsToOpen)) return;
  // Otherwise the pending reset could fall into the middle of a new series.
  CancelCalls();
  ClearCountClicks();
  ShowAccessWindow();
}

}  // namespace Qor
