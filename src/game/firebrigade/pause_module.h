#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/firebrigade/button_controller.h"

/// The table that drops in from above and stops the game's time. Its picture is the template `firebrigade/pause-table`.
class PauseModule final : public engine::Component {
 public:
  static void Describe(engine::Fields<PauseModule>& fields);

  /// Any table has arrived.
  static engine::Event<>& OnShow();
  /// Any table has slid away.
  static engine::Event<>& OnClose();

  /// Puts it away at once, and leaves the time scale alone.
  void Init();
  /// Sound stops now, and time when the table has arrived.
  void On();
  void Off();
  /// Leaves the table where it is, without what its arrival would have done.
  void StopSliding() { slide.Kill(); }

  /// From the start of `On` to the start of `Off`.
  bool IsActive() const { return isActive; }

 private:
  void OnDestroy() override;

  void SlideTo(float y, engine::Callback<> on_arrival);
  void OnSlidIn();
  void OnSlidOut();
  void ShowInterface(bool shown);

  std::vector<engine::Ref<engine::Object>> interfaceButtons;  // hidden while it shows
  engine::Ref<ButtonController> btnMusic, btnSounds;

  bool isActive = false;
  engine::Tween slide;
};
