/*
 * Finds scene files by name, and opens, replaces and closes scenes. The Catalog gives each file
 * its build index; the Stage holds the open scenes and two queues. Load parses a file at once and
 * queues the sleeping result, Unload puts a scene to sleep and queues its end, and AdvanceLoads
 * carries both out in later steps. The kept scene stands outside all this and cannot be unloaded.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <utility>

#include "engine/content/project.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace engine {

Scene::Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {
  top_.scene_ = this;
  // Everything below stays asleep until the top is switched on, so a tree can be built without
  // waking.
  top_.switched_on_ = false;
}

namespace {

/// The scene files, by build index.
struct Catalog {
  Catalog() {
    const std::string& first = Project().Require("first_scene").Text();
    names = {first};
    // Place 0 is held for the first scene, wherever its file turns up in the list. Until then its
    // path is empty and Find skips it.
    files = {""};
    for (const std::string& file : content::List("", kSceneSuffix)) {
      const std::string name = file.substr(file.rfind('/') + 1);
      // Scenes are known by their bare names, so "a/Cave" and "b/Cave" clash, and the one listed
      // first stays.
      if (const auto other = Find(name)) {
        log::Fault("{0}{2} and {1}{2} are both named {3}; rename one", files[*other], file, kSceneSuffix, name);
      } else if (name == first) {
        files[0] = file;
      } else {
        names.push_back(name);
        files.push_back(file);
      }
    }
  }

  std::optional<int> Find(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (EqualsIgnoringCase(names[i], name) && !files[i].empty()) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  std::vector<std::string> names;
  std::vector<std::string> files;
};

PerRun<Catalog> catalog;

/// Throws a `ContentError`.
std::unique_ptr<Scene> ReadScene(std::string_view name) {
  const auto index = catalog->Find(name);
  if (!index) throw ContentError(fmt::format("there is no {}{} in the content", name, kSceneSuffix));
  auto scene = std::make_unique<Scene>(catalog->names[*index], *index);
  ObjectBuilder::ReadScene(catalog->files[*index], *scene);
  return scene;
}

}  // namespace

/// The scenes that are open, and those on their way in or out.
class Stage {
 public:
  Stage() {
    kept.Top().SetActive(true);
    active = &Add(std::make_unique<Scene>("Untitled"));
    active->Top().SetActive(true);
  }

  Scene& Add(std::unique_ptr<Scene> scene) { return *loaded.emplace_back(std::move(scene)); }

  std::shared_ptr<SceneLoad> QueueLoad(std::unique_ptr<Scene> scene, LoadMode mode) {
    return arriving_.emplace_back(std::make_shared<SceneLoad>(), std::move(scene), mode).load;
  }

  std::shared_ptr<SceneLoad> QueueUnload(Scene& scene) {
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // Null for a scene that is not loaded or already leaving, and for the last one, so that one is
    // left to be active.
    if (place == loaded.end() || loaded.size() == 1) return nullptr;
    const auto load = leaving_.emplace_back(std::make_shared<SceneLoad>(), std::move(*place)).load;
    loaded.erase(place);
    scene.Top().SetActive(false);
    if (active == &scene) SetActive(*loaded.back());
    return load;
  }

  bool IsLoading() const { return !arriving_.empty(); }

  void SetActive(Scene& scene) {
    if (std::exchange(active, &scene) != &scene) on_active_changed.RaiseGuarded("a change of scene", scene);
  }

  void Advance() {
    // The queue is taken whole, so scenes that hooks unload during this loop wait for the next
    // call.
    for (Move& move : std::exchange(leaving_, {})) {
      End({move.scene.get()});
      move.scene.reset();
      Finish(*move.load);
    }
    if (arriving_.empty()) return;

    SceneLoad& next = *arriving_.front().load;
    // The file is already read, so progress just counts steps: 0, 0.5, 0.9, and the third call at
    // the earliest opens the scene. Only the front of the queue moves, so one that may not
    // activate holds up those behind it.
    if (next.progress_ < 0.9f) {
      next.progress_ = next.progress_ == 0 ? 0.5f : 0.9f;
    } else if (next.may_activate_) {
      Move move = std::move(arriving_.front());
      // It leaves the queue before Open, whose hooks may queue loads of their own or ask
      // IsLoading.
      arriving_.pop_front();
      Open(std::move(move.scene), move.mode);
      Finish(*move.load);
    }
  }

  void Open(std::unique_ptr<Scene> arrival, LoadMode mode) {
    if (mode == LoadMode::Single) {
      EndLoaded();
      // Set before the old scenes are freed, so that active does not point at a dead one.
      active = arrival.get();
      loaded.clear();
      load_time = clock::PreciseTime();
      on_replaced.RaiseGuarded("a change of scene");
    }
    Scene& scene = Add(std::move(arrival));
    if (mode == LoadMode::Single) {
      ReleaseUnneededAssets();
      // Not sooner, or two scenes' pictures would be in memory at once. They load while the progress is saved and the
      // objects wake. Those of an added scene, which may stay hidden for long, load as they are drawn.
      for (const Ref<Asset>& asset : ObjectBuilder::AssetsOf(scene.Top())) asset->Prepare();
      Prefs::Save();
    }
    scene.Top().SetActive(true);
    // With active already set above, SetActive would see no change and raise nothing.
    if (mode == LoadMode::Single) on_active_changed.RaiseGuarded("a change of scene", scene);
    on_loaded.RaiseGuarded("loading a scene", scene);
  }

  /// Runs the last hooks. The objects themselves are freed with the run.
  void Close() {
    // These have left loaded, so EndLoaded would miss them. Arriving scenes have not woken and are
    // not ended.
    for (const Move& move : leaving_) End({move.scene.get()});
    EndLoaded();
    Object* const top[] = {&kept.Top()};
    Lifecycle::End(top);
  }

  Scene kept{"Kept"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Scene* active = nullptr;
  double load_time = 0;
  Event<Scene&> on_active_changed, on_loaded, on_unloaded;
  Event<> on_replaced;

 private:
  struct Move {
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Scene> scene;
    LoadMode mode = LoadMode::Single;
  };

  static void Finish(SceneLoad& load) {
    load.progress_ = 1;
    // The handlers are taken out first, so a load reports its end to them once.
    std::exchange(load.on_done, {}).RaiseGuarded("the end of a load");
  }

  void EndLoaded() {
    std::vector<Scene*> all;
    for (const auto& scene : loaded) all.push_back(scene.get());
    End(all);
  }

  void End(const std::vector<Scene*>& ending) {
    std::vector<Object*> tops;
    for (Scene* scene : ending) tops.push_back(&scene->Top());
    // All the trees end in one call, and listeners hear of it only afterwards.
    Lifecycle::End(tops);
    for (Scene* scene : ending) on_unloaded.RaiseGuarded("unloading a scene", *scene);
  }

  // Needs active to be the new scene already, so that what it shares with the old one is not
  // released and read again.
  void ReleaseUnneededAssets() {
    AssetList needed = ObjectBuilder::AssetsOf(kept.Top());
    std::ranges::copy(ObjectBuilder::AssetsOf(active->Top()), std::back_inserter(needed));
    ReleaseAssetsExcept(needed);
  }

  std::deque<Move> arriving_;
  std::vector<Move> leaving_;
};

namespace {

PerRun<Stage> stage;

}  // namespace

namespace scenes {

Scene& Active() { return *stage->active; }
void SetActive(Scene& scene) { stage->SetActive(scene); }
Scene& Kept() { return stage->kept; }

std::vector<Ref<Scene>> Loaded() {
  std::vector<Ref<Scene>> all;
  // A separate list, so a caller can unload scenes while going through it.
  for (const auto& scene : stage->loaded) all.emplace_back(scene.get());
  return all;
}

Ref<Scene> Find(std::string_view name) {
  for (const auto& scene : stage->loaded) {
    if (EqualsIgnoringCase(scene->Name(), name)) return scene.get();
  }
  return {};
}

bool CanLoad(std::string_view name) { return catalog->Find(name).has_value(); }
const std::vector<std::string>& Names() { return catalog->names; }

std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode) {
  // A missing scene gives null without a word, a broken one is logged as well. OpenNow lets the
  // ContentError out instead.
  if (!CanLoad(name)) return nullptr;
  try {
    return stage->QueueLoad(ReadScene(name), mode);
  } catch (const ContentError& error) {
    log::Fault("{}", error.what());
    return nullptr;
  }
}

bool IsLoading() { return stage->IsLoading(); }

Scene& Create(std::string name) {
  Scene& scene = stage->Add(std::make_unique<Scene>(std::move(name)));
  // The new scene is awake at once, but it is not made active and OnLoaded is not raised.
  scene.Top().SetActive(true);
  return scene;
}

std::shared_ptr<SceneLoad> Unload(Scene& scene) { return stage->QueueUnload(scene); }

Event<Scene&>& OnActiveChanged() { return stage->on_active_changed; }
Event<Scene&>& OnLoaded() { return stage->on_loaded; }
Event<Scene&>& OnUnloaded() { return stage->on_unloaded; }
Event<>& OnReplaced() { return stage->on_replaced; }

// Subtracted as doubles, since floats would lose fractions of a second late in a long run.
float TimeSinceLoad() { return static_cast<float>(clock::PreciseTime() - stage->load_time); }

void OpenNow(std::string_view name) { stage->Open(ReadScene(name), LoadMode::Single); }
void AdvanceLoads() { stage->Advance(); }
void CloseAll() { stage->Close(); }

}  // namespace scenes

std::vector<Ref<Object>> ActiveObjects() {
  std::vector<Ref<Object>> all;
  const auto collect = [&](Scene& scene) {
    scene.Top().Search(Among::Active, [&](Object& object) {
      if (object.IsActive() && &object != &scene.Top()) all.emplace_back(&object);
      return false;
    });
  };
  for (const auto& scene : stage->loaded) collect(*scene);
  collect(stage->kept);
  return all;
}

// Gathers the whole list on each call. Loaded scenes come before the kept one, the first match
// wins, and case counts, unlike in scene names.
Ref<Object> FindObject(std::string_view name) {
  for (const Ref<Object>& object : ActiveObjects()) {
    if (object->Name() == name) return object;
  }
  return {};
}

}  // namespace engine
