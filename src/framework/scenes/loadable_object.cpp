/*
 * Runs a piece of loading work and records when it is done. The work starts at once through
 * LoadAsync, or when a transition calls GetEnumerator; both lead to DefaultLoader, and the shared
 * loadPrepared flag lets a transition join work under way instead of repeating it. Work tied to
 * certain scenes waits as an offer, which TryShow turns into a loadable once a transition heads
 * for one of them.
 */
#include "framework/scenes/loadable_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/device_numbers.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/routine_stack.h"
#include "framework/scenes/scene_loader_base.h"

namespace Qor {
namespace {

/// Treats errors as a transition does, so that work which throws still ends up done.
engine::Routine RunOnItsOwn(engine::Routine loader) {
  RoutineStack stack(std::move(loader));
  while (const auto wait = stack.Advance()) co_await *wait;
}

bool Covers(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

/// Clears the flag unless it is let go first.
struct ClearOnExit {
  ~ClearOnExit() {
    if (flag) *flag = false;
  }

  bool* flag;
};

}  // namespace

LoadableObject& LoadableObject::LoadForNextScene() {
  if (done_) loader_log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (done_ || loadPrepared) return *this;
  loadMode = modeLoadAsync;
  CoroutineHandler::Start(RunOnItsOwn(DefaultLoader(shared_from_this())), false);
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (done_) loader_log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
  // In the start-up scene the work is left to the transition. Elsewhere it starts here, and the
  // transition then waits for it in WaitUntilDone.
  if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
  if (done_) return *this;
  if (SceneLoaderBase::IsLoadingLevel() && Covers(scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!dependent_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  // Replaced last, because both branches above read the old value to see whether an earlier call
  // has set it.
  dependent_scenes = std::move(scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (done_) return *this;
  // The lists may hold the last references, and dependent_scenes is still written after they let
  // go.
  const auto keep_alive = shared_from_this();
  SceneLoaderBase::RemoveOffer(this);
  SceneLoaderBase::RemoveLoadable(this);
  dependent_scenes.reset();
  return *this;
}

// Answers Skipped even after registering, so that the offers after it are still asked.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && Covers(ScenesList(), target_scene)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return OfferReply::Skipped;
}

engine::Routine LoadableObject::GetEnumerator() {
  loadMode = modeLoadForNextScene;
  return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

// The self parameter outlives the guard, since a coroutine's locals are destroyed before its
// parameters, so the flag still exists when it is cleared.
engine::Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  self->done_ = false;
  self->loadPrepared = true;
  // If its transition is stopped, the next one must start the work again instead of waiting for it.
  ClearOnExit if_abandoned{&self->loadPrepared};
  engine::Routine instruction;
  loader_log::Try("Loadable", [&] { instruction = self->GetInstruction(); });
  co_await instruction;
  // The work has ended by itself, so loadPrepared keeps what the work left there: still true means
  // done, cleared means that it can be started again.
  if_abandoned.flag = nullptr;
  if (self->loadPrepared) self->done_ = true;
}

engine::Routine LoadableObject::WaitUntilDone(std::shared_ptr<LoadableObject> self) {
  while (!self->done_) co_await engine::NextFrame{};
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  const std::string_view address = identifier_;
  if (!engine::EqualsIgnoringCase(address.substr(0, kScheme.size()), kScheme)) return false;
  const std::string_view rest = address.substr(kScheme.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // Taking an unsigned char keeps bytes above 127 from turning negative and counting as control
  // characters.
  const auto is_control = [](unsigned char c) { return c < ' '; };
  return !host.empty() && host.front() != ':' && host.find_first_of(" <>\"\\^`{|}") == std::string_view::npos &&
         std::ranges::none_of(rest, is_control);
}

std::string LoadableObject::GetProgressBytesString() const {
  if (content_length == 0) return {};
  const double loaded = static_cast<double>(progress()) * static_cast<double>(content_length);
  return BytesToString(static_cast<std::int64_t>(loaded), content_length);
}

// The total alone picks the unit. For 1000 of 2500 bytes, 2500 reaches 1024 but not 1024 * 1024,
// so both are divided by 1024 and rounded to two decimals: "0.98/2.44 Kb" before InDeviceFormat.
// Totals beyond the last unit stay in Gb.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  static constexpr std::string_view kUnits[] = {"b", "Kb", "Mb", "Gb"};
  std::size_t unit = 0;
  std::int64_t unit_size = 1;
  for (; unit + 1 < std::size(kUnits) && total >= unit_size * 1024; ++unit) unit_size *= 1024;

  const auto in_units = [&](std::int64_t bytes) {
    return std::nearbyint(static_cast<double>(bytes) / static_cast<double>(unit_size) * 100) / 100;
  };
  return InDeviceFormat(fmt::format("{}/{} {}", in_units(current), in_units(total), kUnits[unit]));
}

// Follows the clock and not the start of the work: at 0.3 per unit of time, one run of the bar
// takes about 3.3 units.
float LoadableObject::LoadableEnumerator::progress() const { return engine::Wrap(engine::clock::Time() * 0.3f, 1); }

}  // namespace Qor
