/*
 * Turns the touches, keys and text that the feed functions queue into one state per frame.
 * `BeginFrame` clears what belonged to the last frame, then applies the queue in order until it is
 * empty or an event answers false; that event and all behind it wait for the next frame. One
 * finger is the pointer, and the others are kept in `fingers_` in case a tap or drag lets them
 * take its place.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/input/feed.h"

namespace engine::input {
namespace {

using feed::FingerId;

constexpr float kDragThresholdOfScreen = 0.02f;  // of its shorter side
constexpr double kRestsAfter = 0.5;              // seconds; a shorter touch is a tap
// Needs `SecondaryButton` to stay the last key.
constexpr int kKeyCount = static_cast<int>(Key::SecondaryButton) + 1;

struct Landing {
  FingerId id;
  Vec2 position;
};
struct Move {
  FingerId id;
  Vec2 position;
};
struct Lift {
  FingerId id;
};
struct Hovering {
  Vec2 position;
};
struct KeyChange {
  Key key;
  bool down;
};
struct Typing {
  std::string text;
};
struct Interruption {};

using Happening = std::variant<Landing, Move, Lift, Hovering, KeyChange, Typing, Interruption>;

class Input final : public Tracked {
 public:
  Input() {
    OnPhase(Phase::Input) += {this, &Input::BeginFrame};
    // What was still queued is dropped, so the interruption is the first thing applied.
    life::OnBackground() += {this, [this](bool) { queue = {Interruption{}}; }};
  }

  int TouchCount() const { return static_cast<int>(fingers_.size()) + (pointer && pointer->IsOver()); }

  std::deque<Happening> queue;
  std::optional<Touch> pointer;
  Vec2 position;
  std::bitset<kKeyCount> held, went_down;
  std::string typed;

 private:
  struct Finger {
    Vec2 start;
    double landed_at;
    bool may_take_over;

    bool IsResting() const { return clock::PreciseRealTime() - landed_at >= kRestsAfter; }
  };

  void BeginFrame() {
    if (pointer && pointer->IsOver()) pointer.reset();
    if (pointer) {
      pointer->phase = TouchPhase::Stationary;
      pointer->delta = {};
    }
    went_down.reset();
    typed.clear();
    while (!queue.empty() && std::visit([this](auto next) { return Apply(next); }, queue.front())) queue.pop_front();
  }

  // Each answers false to wait for the next frame, when it would hide what has already happened in this one.

  bool Apply(Landing landing) {
    if (pointer && pointer->IsOver()) return false;
    if (IsPointer(landing.id)) {  // its lift was lost
      // Waits in either case: the new touch begins once the canceled one has been seen for a
      // frame.
      if (IsStationary()) End(TouchPhase::Canceled);
      return false;
    }
    fingers_[landing.id] = {landing.position, clock::PreciseRealTime(), true};
    if (pointer) return true;
    pointer_id_ = landing.id;
    pointer = Touch{.position = landing.position, .start = landing.position};
    position = landing.position;
    return true;
  }

  bool Apply(Move move) {
    if (!IsPointer(move.id)) {
      const auto finger = fingers_.find(move.id);
      const bool drags = finger != fingers_.end() && IsDrag(finger->second.start, move.position);
      // A finger that has not dragged, or may not take over, has its move dropped; the next is
      // again measured from its landing.
      return !drags || !TakeOver(move.id);
    }
    if (move.position == pointer->position) return true;
    if (pointer->phase == TouchPhase::Began) return false;
    pointer->phase = TouchPhase::Moved;
    // Moves within a frame add up. On a 1080 by 1920 screen the threshold is 21.6, so going from x
    // 100 to 110 and on to 125 gives a delta of 25 and a drag.
    pointer->delta += move.position - pointer->position;
    pointer->dragged |= IsDrag(pointer->start, move.position);
    position = pointer->position = move.position;
    return true;
  }

  bool Apply(Lift lift) {
    if (IsPointer(lift.id)) {
      if (!IsStationary()) return false;
      End(TouchPhase::Ended);
    } else if (const auto finger = fingers_.find(lift.id); finger != fingers_.end()) {
      // A quick tap beside a resting pointer: one frame cancels the pointer, the next begins this
      // finger, and in the one after that the waiting lift ends it, which makes a whole tap.
      if (!finger->second.IsResting() && PointerIsResting() && TakeOver(lift.id)) return false;
      fingers_.erase(finger);
    }
    return true;
  }

  bool Apply(Hovering hovering) {
    // A hover is dropped while the pointer is down, and waits in the frame of its end, so that
    // `position` still shows where it ended.
    if (pointer) return !pointer->IsOver();
    position = hovering.position;
    return true;
  }

  bool Apply(KeyChange change) {
    const int key = static_cast<int>(change.key);
    // A release waits for the frame after its press, and a press never shares a frame with text,
    // which keeps their order: "ab", Enter, "c" take three frames.
    if (went_down[key] || !typed.empty()) return false;
    // A key down that repeats while the key is held is no new press.
    went_down[key] = change.down && !held[key];
    held[key] = change.down;
    return true;
  }

  bool Apply(const Typing& typing) {
    if (went_down.any()) return false;
    typed += typing.text;
    return true;
  }

  bool Apply(Interruption) {
    if (pointer) End(TouchPhase::Canceled);
    // Later moves and lifts of these fingers do nothing, as their ids are no longer known.
    fingers_.clear();
    held.reset();
    return true;
  }

  /// Cancels a pointer that has not dragged, and has the finger land again in its place, ahead of all that is queued.
  /// True when what the finger did has to wait for that.
  bool TakeOver(FingerId id) {
    const Finger finger = fingers_.at(id);
    if (!finger.may_take_over || !IsPointer(pointer_id_) || pointer->dragged) return false;
    if (!IsStationary()) return true;
    // A copy, as `End` erases the entry.
    const Finger resting = fingers_.at(pointer_id_);
    End(TouchPhase::Canceled);
    // It still lies there, but may not take the pointer back.
    fingers_[pointer_id_] = {resting.start, resting.landed_at, false};
    // The caller must answer false after this: on true the loop would pop the front of the queue,
    // which is now this landing.
    queue.push_front(Landing{id, finger.start});
    return true;
  }

  void End(TouchPhase phase) {
    pointer->phase = phase;
    fingers_.erase(pointer_id_);
    // Fingers that lay beside this pointer cannot take over a later one until they land again.
    for (auto& [id, finger] : fingers_) finger.may_take_over = false;
  }

  bool IsPointer(FingerId id) const { return pointer && !pointer->IsOver() && id == pointer_id_; }
  // A live pointer has its entry in `fingers_`, so `at` finds it.
  bool PointerIsResting() const { return IsPointer(pointer_id_) && fingers_.at(pointer_id_).IsResting(); }
  bool IsStationary() const { return pointer->phase == TouchPhase::Stationary; }
  static bool IsDrag(Vec2 from, Vec2 to) { return glm::distance(from, to) > DragThreshold(); }

  std::map<FingerId, Finger> fingers_;
  FingerId pointer_id_ = 0;
};

PerRun<Input> state;

}  // namespace

const std::optional<Touch>& Pointer() { return state->pointer; }
bool PointerWentDown() { return Pointer() && Pointer()->phase == TouchPhase::Began; }
bool PointerIsHeld() { return Pointer() && !Pointer()->IsOver(); }
bool PointerWentUp() { return Pointer() && Pointer()->IsOver(); }
Vec2 PointerPosition() { return state->position; }
int TouchCount() { return state->TouchCount(); }

float DragThreshold() {
  return kDragThresholdOfScreen * static_cast<float>(std::min(screen::Width(), screen::Height()));
}

bool WentDown(Key key) { return state->went_down[static_cast<int>(key)]; }
bool IsHeld(Key key) { return state->held[static_cast<int>(key)]; }

bool TakeKey(Key key) {
  const bool went_down = WentDown(key);
  state->went_down.reset(static_cast<int>(key));
  return went_down;
}

const std::string& TypedText() { return state->typed; }

void feed::FingerDown(Vec2 position, FingerId finger) { state->queue.push_back(Landing{finger, position}); }
void feed::FingerMove(Vec2 position, FingerId finger) { state->queue.push_back(Move{finger, position}); }
void feed::FingerUp(FingerId finger) { state->queue.push_back(Lift{finger}); }
void feed::Hover(Vec2 position) { state->queue.push_back(Hovering{position}); }
void feed::KeyDown(Key key) { state->queue.push_back(KeyChange{key, true}); }
void feed::KeyUp(Key key) { state->queue.push_back(KeyChange{key, false}); }
void feed::Type(std::string_view utf8) { state->queue.push_back(Typing{std::string(utf8)}); }

}  // namespace engine::input
