/*
 * Fades the covering overlay, one fade at a time, and tells the receivers when the screen begins
 * to darken and when it is fully visible. FadeScreen ends a fade under way, then either jumps to
 * the target through Arrive or starts the Fade coroutine, which moves the alpha frame by frame and
 * also ends in Arrive. fadeJob holds the running fade together with its callback. Whoever ends the
 * fade empties fadeJob before calling back, so a callback runs at most once.
 */
#include "framework/scenes/service_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"
#include "framework/core/catched_exception.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/qor_debug.h"

namespace Qor {
namespace {

using Receiver = ServiceFade::Receiver;

constexpr std::string_view kTemplate = "FadeScreen";

engine::PerRun<std::vector<Receiver>> fade_receivers;

auto FindEqual(const Receiver& wanted) {
  // Empty references are cleared out first, so the search does not call through them. An Equals
  // that fails leaves equal false and counts as no match.
  std::erase(*fade_receivers, Receiver{});
  return std::ranges::find_if(*fade_receivers, [&](const Receiver& receiver) {
    bool equal = false;
    TryCall("ServiceFade", [&] { equal = receiver->Equals(*wanted); });
    return equal;
  });
}

void Tell(void (IFadeCallbackReceiver::*event)()) {
  // Loops over a copy, since a receiver may add or remove others during its call. Each one is
  // checked just before its turn because an earlier call may have destroyed it.
  for (const Receiver& receiver : std::vector(*fade_receivers)) {
    if (receiver) TryCall("ServiceFade", [&] { (*receiver.*event)(); });
  }
}

}  // namespace

void ServiceFade::OnAgentWake() {
  children = GetObject().Children();
  fade_group = Get<engine::ui::Group>();
  background = Get<engine::ui::Graphic>();
  // Kept because FadeScreen overwrites the background's colour and needs this one again for
  // kClear.
  default_color = background->color;
  GetObject().SetActive(false);
}

engine::Routine ServiceFade::FadeScreen(float target_alpha, float duration, engine::Callback<> callback,
                                        engine::Color background_color) {
  if (!CheckUIAgent(kTemplate, true)) {
    if (target_alpha > 0.99f) CallEventBeganToGetDark();
    if (target_alpha < 0.1f) CallEventBecameFullyVisible();
    callback();
    return {};
  }

  FinishJob();
  agent->background->color = background_color == engine::kClear ? agent->default_color : background_color;
  // A dark target has to switch the overlay on here, as Arrive can only switch it off.
  if (target_alpha > 0.9f) {
    CallEventBeganToGetDark();
    agent->GetObject().SetActive(true);
  }

  // The interrupted fade's callback, or a receiver, may have started yet another. This one has the last word.
  std::exchange(agent->fadeJob, {}).job.Stop();
  const float alpha = engine::Clamp01(target_alpha);
  if (duration > 0) return agent->StartJob(alpha, duration, std::move(callback));
  agent->Arrive(alpha, callback);
  return {};
}

void ServiceFade::SceneTransition(bool open, engine::Callback<> callback, float fade_time) {
  FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(kTemplate, true)) return;
  FinishJob();
  agent->fade_group->alpha = engine::Clamp01(target_alpha);
}

engine::Routine ServiceFade::StartJob(float alpha, float duration, engine::Callback<> callback) {
  // The multiplier is alpha per second: going from 0.25 to 1 in 0.5 seconds gives 0.75 / 0.5 =
  // 1.5. If the alpha is already there it is 0, and Fade skips its loop.
  const engine::Routine job = Fade(alpha, std::abs(alpha - fade_group->alpha) / duration);
  // Stored before the start, because a fade with nothing to move may finish inside Start, and Fade
  // takes its callback from here.
  fadeJob = {job, std::move(callback)};
  CoroutineHandler::Start(job, false);
  return job.IsRunning() ? job : engine::Routine{};
}

engine::Routine ServiceFade::Fade(float alpha, float multiplier) {
  while (multiplier > 0 && fade_group->alpha != alpha) {
    fade_group->alpha = engine::MoveTowards(fade_group->alpha, alpha, multiplier * engine::clock::RealDelta());
    co_await engine::NextFrame{};
  }
  // fadeJob is emptied before Arrive calls anyone, so a fade started from there neither interrupts
  // this finished one nor loses its own entry.
  Arrive(alpha, std::exchange(fadeJob, {}).callback);
}

void ServiceFade::Arrive(float alpha, const engine::Callback<>& callback) {
  fade_group->alpha = alpha;
  if (alpha < 0.01f) {
    GetObject().SetActive(false);
    CallEventBecameFullyVisible();
  }
  // The callback comes last: if it covers the screen again, the overlay it switches on is not
  // switched off by the lines above.
  callback();
}

void ServiceFade::FinishJob() {
  if (!agent || !agent->fadeJob.job) return;
  QorDebugExtensions::Warning(QorDebug::SceneLoader,
                              "ServieFade ► The current dimming operation is interrupted to start a new one.");
  // Taken out first, so that a callback which starts a new fade does not find this job and
  // interrupt it a second time.
  const FadeJob interrupted = std::exchange(agent->fadeJob, {});
  interrupted.job.Stop();
  TryCall("Service Fade Callback", interrupted.callback);
}

void ServiceFade::SetLoadingUI(bool shown) {
  if (!agent) return;
  for (const auto& child : agent->children) child->SetActive(shown);
}

std::vector<Receiver>& ServiceFade::Receivers() { return *fade_receivers; }

void ServiceFade::AddReceiver(Receiver receiver) {
  // Adding an equal receiver again changes nothing, and the first one keeps its place in the
  // order.
  if (const auto equal = FindEqual(receiver); equal == fade_receivers->end()) fade_receivers->push_back(receiver);
}

void ServiceFade::RemoveReceiver(Receiver receiver) {
  if (!receiver) return;
  if (const auto equal = FindEqual(receiver); equal != fade_receivers->end()) fade_receivers->erase(equal);
}

void ServiceFade::CallEventBeganToGetDark() { Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
void ServiceFade::CallEventBecameFullyVisible() { Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

}  // namespace Qor
