#include "framework/core/coroutine_handler.h"

#include "framework/core/catched_exception.h"

namespace Qor {
namespace {

// One for each scene, made by code as the scene first needs it; the last one made.
engine::PerRun<engine::Ref<CoroutineHandler::ForThisScene>> coroutinesOnScene;

engine::Component& Runner(bool bindOnScene) {
  if (!bindOnScene) {
    CoroutineHandler::CheckAgent();
    return *CoroutineHandler::Instance();
  }
  // A runner whose scene is being unloaded still exists for a frame, but starts nothing.
  engine::Ref<CoroutineHandler::ForThisScene>& runner = *coroutinesOnScene;
  if (!runner || !runner->GetObject().IsActive()) {
    runner = engine::Object::Create("CoroutineOnScene")->Add<CoroutineHandler::ForThisScene>();
  }
  return *runner;
}

}  // namespace

engine::Routine CoroutineHandler::Start(engine::Routine routine, bool bindOnScene) {
  return Runner(bindOnScene).Start(std::move(routine));
}

engine::Routine CoroutineHandler::Start(engine::Wait instruction, engine::Callback<> callback, bool bindOnScene,
                                        bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

engine::Routine CoroutineHandler::InstructionCallback(engine::Wait instruction, engine::Callback<> callback,
                                                      bool repeating) {
  // Such a wait takes no time once it is over, so repeating it straight away would never let the frame end.
  const bool may_take_no_time = instruction.As<engine::Routine>() || instruction.As<engine::Wait::Condition>();
  while (true) {
    co_await instruction;
    TryCall("CoroutineHandler", callback);
    if (!repeating || !callback) break;
    if (may_take_no_time) co_await engine::NextFrame{};
  }
}

void CoroutineHandler::StopAllOnScene() {
  if (const auto& runner = *coroutinesOnScene) runner->StopRoutines();
}

}  // namespace Qor
