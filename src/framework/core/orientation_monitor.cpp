/*
 * Compares the device's orientation with a remembered flag once a frame and raises `changed` when
 * the two differ. Subscribing enables the agent that does this, and it is disabled again when the
 * last subscriber leaves, so nobody pays for unused polling.
 */
#include "framework/core/orientation_monitor.h"

#include "engine/device/device.h"

namespace Qor {
namespace {

engine::PerRun<SafeEvent<>> changed;

}  // namespace

AgentEvent<OrientationMonitor> OrientationMonitor::OnOrientationChanged() { return *changed; }

bool OrientationMonitor::CheckLandscapeOrientation() {
  const engine::Orientation orientation = engine::Device::Current().GetOrientation();
  return orientation == engine::Orientation::LandscapeLeft || orientation == engine::Orientation::LandscapeRight;
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  return agent->landscape;
}

bool OrientationMonitor::BeforeSubscribe() {
  const engine::Device::AutoRotation& turns = engine::Device::Current().auto_rotation;
  // Both landscape sides alone are not enough: turning from one to the other leaves
  // CheckLandscapeOrientation true.
  if (!(turns.landscape_left || turns.landscape_right) || !(turns.portrait || turns.portrait_upside_down)) return false;
  CheckAgent();
  agent->SetEnabled(true);
  return true;
}

void OrientationMonitor::AfterUnsubscribe() {
  if (!*changed && agent) agent->SetEnabled(false);
}

void OrientationMonitor::OnAgentWake() { landscape = CheckLandscapeOrientation(); }

void OrientationMonitor::OnFrame() {
  if (!*changed || landscape == CheckLandscapeOrientation()) return;
  // Flipped before the event, so a handler that asks IsLandscape gets the new value.
  landscape = !landscape;
  changed->Invoke();
}

}  // namespace Qor
