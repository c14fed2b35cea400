#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

/// On the canvas of something that a phone would show over the game. It reads touches itself and runs in real time, so
/// it can be closed whatever state the game's own UI and clock are in. One that has a close button covers the game, and
/// the phone's back key closes the one in front as its button does: the game never hears that press.
class StandInScreen final : public Component, public HitSource {
 public:
  static void Describe(Fields<StandInScreen>& fields);

  /// Shows that template across scene loads. Empty when it is missing or broken, which is logged.
  static Ref<StandInScreen> Open(std::string_view template_name);

  /// Counts from its opening.
  void SetTimer(float seconds) { timer_seconds_ = seconds; }
  void Close() { GetObject().Destroy(); }

  std::optional<Ref<Object>> HitAt(Vec2 point) override;

  /// Anywhere but on the close button.
  Event<> on_tap;
  Event<> on_time_up;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

  void RunTimer();
  void FollowTouch(const Touch& touch);

  Ref<Object> close_;
  Ref<Object> swaying_;
  Ref<ui::Image> timer_;  // fills as the time passes
  Ref<Object> prize_;     // appears when it is up
  Ref<ui::Text> words_;
  /// By the name of a language. Like all that a phone shows, the words follow its language and not the game's.
  std::map<std::string, std::string> translations_;

  float age_ = 0;
  std::optional<float> timer_seconds_;
  Ref<Object> pressed_;
};

}  // namespace engine
