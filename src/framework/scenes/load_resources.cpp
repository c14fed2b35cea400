/*
 * Works through the loadables of a transition one at a time. `Run` picks the first that is neither
 * done nor skipped and drives its routine step by step, updating the bar before each wait and the
 * download message after it. The list is reached through `Source` each time, so entries added
 * meanwhile are picked up.
 */
#include "framework/scenes/load_resources.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "framework/localization/languages.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/routine_stack.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_message.h"

namespace Qor::SceneManagement {

using namespace loader_log;

LoadResources::LoadResources(Source loadables)
    : loadables_(loadables),
      loading_message(Languages::GetLanguage() == Languages::Language::Russian
                          ? " Пожалуйста, подождите, скачивается обновление."
                          : " Please wait, the update is downloading.") {}

engine::Routine LoadResources::Run(Source loadables) {
  LoadResources phase(loadables);
  Log("Load resources for scene count: {}", loadables().size());
  while (const auto loadable = phase.PickNext()) {
    const engine::Routine work = phase.HandleLoadable(loadable);
    co_await work;
  }
  // An empty text takes down a message that the last loadable may have left.
  phase.HandleMessage({});
  loadables().clear();
  Log("Load resources for scene done!");
}

std::shared_ptr<ILoadable> LoadResources::PickNext() {
  // The search starts from the front each time, so a loadable that ended without being done is
  // picked again.
  const auto next = std::ranges::find_if(
      loadables_(), [&](const auto& entry) { return !entry->isDone() && std::ranges::count(skipped_, entry) == 0; });
  if (next == loadables_().end()) return nullptr;
  // The third of four loadables starts at 2 / 4 = 0.5.
  done_percent = static_cast<float>(next - loadables_().begin()) / static_cast<float>(loadables_().size());
  return *next;
}

engine::Routine LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable) {
  Log("Load resources for scene: {}", loadable->identifier());
  engine::Routine work;
  Try("Loadable", [&] { work = loadable->GetEnumerator(); });

  RoutineStack stack(work);
  while (const auto wait = stack.Advance()) {
    UpdateLoadPercent(loadable->progress());
    co_await *wait;
    HandleMessage(loadable->GetProgressBytesString());
  }
  // Only a missing or failed routine is skipped.
  if (!work || stack.HasFailed()) skipped_.push_back(loadable);
  // Gives up the frame even when the routine had no waits, so that a loadable picked again and
  // again cannot hold up the game within one frame.
  co_await engine::EndOfFrame{};
}

void LoadResources::UpdateLoadPercent(float progress) {
  const float share = progress / static_cast<float>(std::max<std::size_t>(loadables_().size(), 1));
  // With four loadables and the second half done, the target is 0.25 + 0.125 = 0.375. The bar
  // moves there by at most the frame's time, and goes back if a longer list lowers the target.
  load_percent = engine::MoveTowards(load_percent, done_percent + share, engine::clock::Delta());
  SceneLoaderBase::ChangeLoadProgress(load_percent);
}

void LoadResources::HandleMessage(const std::string& bytes) {
  if (bytes.empty()) {
    // The exchange clears the flag and tells its old value, so `Hide` is called once for each
    // message shown.
    if (std::exchange(shows_message_, false)) ServiceMessage::Hide(0);
    return;
  }
  if (!std::exchange(shows_message_, true)) {
    ServiceMessage::Show(loading_message, 0)
        .SetPosition(engine::TextAlign::Bottom)
        .SetAlligment(engine::TextAlign::TopRight);
  }
  // `loading_message` begins with a space, so "1.5/3 Mb" can be put straight in front of it.
  ServiceMessage::Instance()->SetMessage(bytes + loading_message);
}

}  // namespace Qor::SceneManagement
