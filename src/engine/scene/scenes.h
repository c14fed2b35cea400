#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/job.h"
#include "engine/scene/component.h"

namespace engine {

/// A named tree of objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  /// Its objects sleep until it is opened.
  explicit Scene(std::string name, int build_index = -1);

  const std::string& Name() const { return name_; }
  /// 0 for the project's first scene, above 0 for other scene files, -1 for a scene made by code.
  int BuildIndex() const { return build_index_; }
  std::vector<Ref<Object>> Roots() const { return top_.Children(); }

  /// The nameless parent of the roots, for walking the whole scene.
  Object& Top() { return top_; }

 private:
  std::string name_;
  int build_index_;
  Object top_{""};
};

enum class LoadMode {
  Single,    ///< all other scenes are destroyed before the new one wakes, as the active scene
  Additive,  ///< joins the others; the active scene stays
};

/// A load or unload under way. It takes the same number of frames on every machine: its progress shows 0.5 for a frame
/// and 0.9 for at least a frame before the new scene wakes, and then 1.
class SceneLoad final : public Job {
 public:
  /// While this is false the load stays at 0.9, and holds up those that were started after it.
  void AllowActivation(bool allow) { may_activate_ = allow; }

 private:
  friend class Stage;

  bool may_activate_ = true;
};

namespace scenes {

/// The scene that new objects join.
Scene& Active();
void SetActive(Scene& scene);
/// Where the objects live that outlast loads. It is never active and never among `Loaded`.
Scene& Kept();

std::vector<Ref<Scene>> Loaded();
/// Among the loaded ones, ignoring case.
Ref<Scene> Find(std::string_view name);

/// There is a file `name`.scene.yaml somewhere in the content, ignoring case.
bool CanLoad(std::string_view name);
/// The names of all those files, by build index.
const std::vector<std::string>& Names();

/// Null for an unknown scene, and for a broken one, which is also logged.
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// A load has been started whose scene has not woken yet.
bool IsLoading();
/// An empty scene beside the others.
Scene& Create(std::string name);
/// Its objects are disabled now and destroyed within a frame. If it was active, the newest other scene is from now on.
/// Null for the only scene, which stays.
std::shared_ptr<SceneLoad> Unload(Scene& scene);

/// Game time since the last `LoadMode::Single` load opened its scene.
float TimeSinceLoad();

/// With the new active scene, after that has woken.
Event<Scene&>& OnActiveChanged();
/// After it has woken.
Event<Scene&>& OnLoaded();
/// After its objects' `OnDestroy`.
Event<Scene&>& OnUnloaded();
/// Once a `LoadMode::Single` load has ended all the scenes before it, before its own wakes.
Event<>& OnReplaced();

// The app's calls.
void OpenNow(std::string_view name);
void AdvanceLoads();
void CloseAll();

}  // namespace scenes

/// All active objects of all scenes, in order.
std::vector<Ref<Object>> ActiveObjects();
/// The first active object of that name, or empty.
Ref<Object> FindObject(std::string_view name);

/// On active objects of all scenes. These walk everything: keep the answer instead of asking every frame.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Ref<Object>& object : ActiveObjects()) {
    for (const Ref<T>& component : object->GetAll<T>()) all.push_back(component);
  }
  return all;
}

template <class T>
Ref<T> FindFirst() {
  for (const Ref<Object>& object : ActiveObjects()) {
    if (const Ref<T> component = object->Get<T>()) return component;
  }
  return {};
}

}  // namespace engine
