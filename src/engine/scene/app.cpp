/*
 * Drives a run: the constructor ties the engine's work to the phases of a frame, `Start` opens a
 * scene between start-up hooks, and `Frame` advances the clock and raises the phases in order. The
 * physics phases repeat for as many steps as the clock asks for, which may be none. The destructor
 * raises the quit event before it closes the scenes.
 */
#include "engine/scene/app.h"

#include "engine/content/content.h"
#include "engine/content/project.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Reads the scene into a throwaway, so that a fault in the file surfaces as it is read.
// "levels/Menu" gives the name "Menu"; without a slash `rfind` answers `npos`, which wraps to 0
// when 1 is added, and the whole name is kept.
void CheckScene(std::string_view file) {
  Scene scene{std::string(file.substr(file.rfind('/') + 1))};
  ObjectBuilder::ReadScene(file, scene);
}

void RunHooks(const std::vector<Registry::Hook>& hooks) {
  for (const Registry::Hook hook : hooks) Guard("a start-up hook", {}, hook);
}

void RunPhases(Phase first, Phase last) {
  // Both ends are included, so the order of the values of `Phase` is the order of work in a frame.
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    OnPhase(static_cast<Phase>(phase)).RaiseGuarded("a frame");
  }
}

}  // namespace

App::App(RunSettings settings, Setup setup) : run_(std::move(settings)) {
  // What was enabled in between gets its first frame before it is tweened, posed or drawn.
  for (const Phase phase : {Phase::FirstFrames, Phase::Tweens, Phase::Particles, Phase::Draw}) {
    OnPhase(phase) += &Lifecycle::RunFirstFrames;
  }
  OnPhase(Phase::PhysicsHooks) += &Lifecycle::RunPhysicsSteps;
  OnPhase(Phase::Frames) += &Lifecycle::RunFrames;
  OnPhase(Phase::SceneLoads) += &scenes::AdvanceLoads;
  OnPhase(Phase::LateFrames) += &Lifecycle::RunLateFrames;
  OnPhase(Phase::Destruction) += &Lifecycle::DestroyDoomed;

  Registry& registry = Registry::Current();
  registry.AddFileKind(std::string(kSceneSuffix), CheckScene);
  registry.AddFileKind(std::string(kTemplateSuffix), [](std::string_view name) { ObjectBuilder::FindTemplate(name); });
  setup(registry);
}

App::~App() {
  life::Quit();
  life::OnQuit().RaiseGuarded("quitting");
  scenes::CloseAll();
  Prefs::Save();
}

void App::Start(std::string_view scene) {
  // Without it there is nothing to start, and nothing else worth saying.
  if (!content::Find(kProjectFile)) {
    std::string folders;
    for (const auto& folder : run_.Settings().content_dirs)
      folders += fmt::format("{}{}", folders.empty() ? "" : ", ", folder.string());
    throw ContentError(
        fmt::format("the game's content is missing: {} is in none of its folders ({})", kProjectFile, folders));
  }
  const Registry& registry = Registry::Current();
  RunHooks(registry.before_first_scene_);
  const std::string_view first = scenes::Names().front();
  if (scene.empty()) scene = first;
  // Naming the first scene outright, in whatever case, does not count as skipping it.
  if (!EqualsIgnoringCase(scene, first)) RunHooks(registry.when_skipping_start_up_);
  scenes::OpenNow(scene);
  RunHooks(registry.after_first_scene_);
}

void App::Frame(float real_seconds) {
  // Leaving before `BeginFrame` means that a call made in the background does not advance the
  // clock.
  if (life::IsInBackground()) return;
  clock::BeginFrame(real_seconds);
  log::DeliverFromOtherThreads();
  RunPhases(Phase::NextFrameCalls, Phase::FirstFrames);
  while (clock::NextPhysicsStep()) RunPhases(Phase::PhysicsHooks, Phase::PhysicsWaits);
  RunPhases(Phase::Frames, Phase::Destruction);
}

}  // namespace engine
