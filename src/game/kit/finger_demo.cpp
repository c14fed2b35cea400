/*
 * Plays a row of finger gestures as one sequence and lets touch or pointer steer it. `OnWake`
 * prepares the manager, builds the sequence and starts it, and `Check` then runs as its update
 * callback. The other classes here only offer operations by name.
 */
#include "game/kit/finger_demo.h"

#include "engine/input/input.h"
#include "game/kit/finger_manager.h"
#include "services/audio/audio_controller_base.h"

using namespace Qor_Tutorials;
using engine::Fields;
using engine::LoopKind;
using engine::tween::PathKind;

void Test::Describe(Fields<Test>& fields) {
  fields.Required("array", &Test::array);
  fields.Required("array2", &Test::array2);
  fields.Add("array3", &Test::array3);
}

void Test::OnWake() {
  // The steps with this count are left through `NextStep` in `Check`; only one `Drag`, with 3
  // loops, and `Wipe`, with 5, have a finite count.
  constexpr int kEndless = -1;
  FingerManager::Init();
  // `at` throws on a short list, so `array` needs two entries and `array2` one. The unchecked
  // `array[0]` and `array.back()` below rely on that.
  const WorldPoint spot = array.at(0), tap_spot = array.at(1), swipe_spot = array2.at(0);

  // clang-format off
  finger = std::make_unique<FingerTutorial>(
      Drag(array, 2, PathKind::Linear).SetLoops(kEndless),
      Drag(array, 2, PathKind::Linear).SetLoops(kEndless, LoopKind::Yoyo),
      Drag(array, 2, PathKind::CatmullRom).SetLoops(3),
      DragNDrop(array, 2, PathKind::Linear).SetLoops(kEndless),
      DragNDrop(array, 2, PathKind::CatmullRom).SetLoops(kEndless),
      Swipe(swipe_spot, array.back()).SetLoops(kEndless),
      Tap(tap_spot).SetLoops(kEndless),
      Tap(tap_spot, true).SetLoops(kEndless),
      Swipe(swipe_spot, array.back()).SetLoops(kEndless),
      Swipe(swipe_spot, Directions::Left).SetLoops(kEndless),
      Swipe(swipe_spot, Directions::Right).SetLoops(kEndless),
      Swipe(swipe_spot, Directions::Up).SetLoops(kEndless),
      Swipe(swipe_spot, Directions::Down).SetLoops(kEndless),
      Twist(spot, RotationType::ClockWise).SetLoops(kEndless),
      Shake(spot).SetLoops(kEndless).SetParent(array[0]),
      Twist(spot, RotationType::CounterClockWise).SetLoops(kEndless),
      Point(spot, Directions::Right).SetLoops(kEndless),
      Point(spot, Directions::Left).SetLoops(kEndless),
      Point(spot, Directions::Up).SetLoops(kEndless),
      Point(spot, Directions::Down).SetLoops(kEndless),
      Wipe(spot).SetLoops(5),
      DoubleTap(spot).SetLoops(kEndless));
  // clang-format on
  finger->SetLoops(1000).OnUpdate({this, &Test::Check}).Play();
}

void Test::Check() {
  namespace input = engine::input;
  const bool touched = input::TouchCount() > 0;
  // A touch does both things, toggling the hand here and moving on below. Without one, a pointer
  // press toggles and the secondary button moves on. The toggle comes first, so it acts before the
  // step changes.
  if (touched || input::PointerWentDown()) finger->IsPlaying() ? finger->Hide() : finger->Show();
  if (touched || input::WentDown(engine::Key::SecondaryButton)) finger->NextStep();
}

void TestBtn::Describe(Fields<TestBtn>& fields) { fields.Operation("Click", &TestBtn::Click); }

void TestBtn::Click() { Qor::Audio::AudioControllerBase::Release(false); }

// Each method is registered under a text of its own, so renaming one in C++ leaves the name it is
// called by unchanged.
void InterfaceAnimationController::Describe(Fields<InterfaceAnimationController>& fields) {
  fields.Operation("Init", &InterfaceAnimationController::Init);
  fields.Operation("Enable", &InterfaceAnimationController::Enable);
  fields.Operation("PlayAnimation", &InterfaceAnimationController::PlayAnimation);
}
