/*
 * Implements the helpers that need the engine's clock, preferences, animator, camera or interface.
 * Time stamps are written by `SetCurrentTimeToPref` and read back by `HasTimePassed`, so both must
 * keep to the same tick unit and the same clock. Writes to the preferences are followed by
 * `NextFrameCall::SavePrefs`. `FadeAction` is a routine that runs over many frames, at a speed
 * taken from `CalcMultiplier`.
 */
#include "framework/core/utils.h"

#include <stdexcept>

#include "engine/animator/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/device/digest.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "framework/core/next_frame_call.h"

namespace Qor {
namespace {

/// Stamps count these on the player's wall clock, from 1970.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

Ticks Now() { return std::chrono::duration_cast<Ticks>(engine::clock::LocalCalendar().time_since_epoch()); }

}  // namespace

int Utils::RandomIndex(std::size_t count) {
  // Callers index their list with the result at once, so an empty list has to stop here.
  if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
  return engine::chance::Range(0, static_cast<int>(count));
}

void Utils::SetCurrentTimeToPref(std::string_view key) {
  engine::Prefs::SetString(key, std::to_string(Now().count()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view key, std::chrono::duration<double> span, bool fallback) {
  const auto stamp = engine::ParseNumber<std::int64_t>(engine::Prefs::GetString(key));
  // Text that is no number counts as no stamp, and so does a negative number.
  if (!stamp || *stamp < 0) return fallback;
  // The comparison is strict, and a stamp that lies ahead of the clock gives a negative span, so a
  // positive `span` has not passed.
  return Now() - Ticks(*stamp) > span;
}

bool Utils::HasTimePassed(std::string_view key, double days, bool fallback) {
  // Half a day, 0.5, becomes 43,200 seconds.
  return HasTimePassed(key, days * std::chrono::days(1), fallback);
}

std::string Utils::GetUID() {
  constexpr std::string_view kKey = "UID";
  if (!engine::Prefs::Has(kKey)) {
    engine::Prefs::SetString(kKey, engine::NewGuid());
    NextFrameCall::SavePrefs();
  }
  return engine::Prefs::GetString(kKey);
}

std::string Utils::Md5Sum(std::string_view text) { return engine::Md5(text); }

std::string Utils::UnencodeHtml(std::string_view text) {
  std::string plain;
  // "it&#39;s &#x" becomes "its &#x": the first mark is cut out through its semicolon, the second
  // has none, so the loop ends and the rest is kept as it is.
  for (auto start = text.find("&#"); start != text.npos; start = text.find("&#")) {
    const auto end = text.find(';', start);
    if (end == text.npos) break;
    plain += text.substr(0, start);
    text.remove_prefix(end + 1);
  }
  return plain.append(text);
}

float Utils::GetClipLength(const engine::Animator& animator, std::string_view name) {
  const auto length = animator.ClipLength(name);
  if (!length) engine::log::Error("Animator [{}] have no clip with name: {}", animator.Name(), name);
  return length.value_or(0);
}

engine::Routine Utils::FadeAction(engine::Ref<engine::ui::Group> group, float target, float duration,
                                  engine::Callback<> callback, bool toggle_object) {
  target = engine::Clamp01(target);
  if (toggle_object && target > 0.99f) group->GetObject().SetActive(true);
  // Needed for a duration of 0, where the speed below is 0 too and the loop would never reach the
  // target.
  if (duration <= 0) group->alpha = target;

  // Fixed once from the starting distance: from 0.25 to 1 in 3 seconds gives 0.25 a second.
  const float speed = CalcMultiplier(group->alpha, target, duration);
  while (group && group->alpha != target) {
    co_await engine::NextFrame{};
    // The group may have been destroyed while the routine was waiting, hence the second test.
    if (group) group->alpha = engine::MoveTowards(group->alpha, target, engine::clock::RealDelta() * speed);
  }
  if (group && toggle_object && target < 0.01f) group->GetObject().SetActive(false);
  // Reached even when the group died on the way, so whoever waits for the end is still told.
  callback();
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(engine::Vec3 current, engine::Vec3 target, float duration) {
  return CalcMultiplier(0, glm::distance(current, target), duration);
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  const auto camera = engine::Camera::Main();
  // The two bounds may come in either order.
  const auto [narrow, wide] = std::minmax(min_aspect, max_aspect);
  return camera ? engine::InverseLerp(narrow, wide, camera->Aspect()) : 0;
}

}  // namespace Qor
