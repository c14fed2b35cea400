/*
 * Keeps a pool of hint fingers made from one template, and a list of tutorials that can all be
 * stopped together. Init loads the template that CreateNewFinger instantiates, so it has to run
 * before a finger is asked for.
 */
#include "game/kit/finger_manager.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/templates.h"
#include "game/kit/finger_tutorial.h"

using namespace engine;
using namespace Qor_Tutorials;

namespace {

struct State {
  Ref<Object> fingerPrefab;
  std::vector<Ref<Finger>> fingerList;
  std::vector<Ref<FingerTutorial>> allTutorials;
};
PerRun<State> state;

}  // namespace

void FingerManager::Init() {
  const Ref<Object> prefab = state->fingerPrefab = LoadResourceTemplate("FingerTutorial/Prefabs/FingerPrefab");
  log::Info("Finger template: {}", prefab ? prefab->Name() : "none");
  state->allTutorials.clear();
  FingerUtils::Init(prefab ? prefab->GetInChildren<Rig>() : nullptr);
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
  // Fingers that died with their scene have to go first, since the loop below calls into each
  // entry without testing it.
  std::erase_if(state->fingerList, [](const Ref<Finger>& finger) { return !finger; });
  for (const Ref<Finger>& finger : state->fingerList) {
    if (!finger->isAvaliable()) continue;
    finger->Ocupy();
    return finger;
  }
  return CreateNewFinger();
}

Ref<Finger> FingerManager::CreateNewFinger() {
  const Ref<Finger> finger = Instantiate(state->fingerPrefab)->Get<Finger>();
  state->fingerList.push_back(finger);
  finger->Release();
  finger->Ocupy();
  return finger;
}

void FingerManager::Add(FingerTutorial& tutorial) { state->allTutorials.emplace_back(&tutorial); }

void FingerManager::KillAll() {
  // The list is emptied before the first Stop, so a tutorial added meanwhile waits for the next
  // call and can't upset this loop.
  for (const Ref<FingerTutorial>& tutorial : std::exchange(state->allTutorials, {})) {
    if (tutorial) tutorial->Stop();
  }
}
