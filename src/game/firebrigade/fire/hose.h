#pragma once

#include <vector>

#include "engine/audio/speaker.h"
#include "engine/input/gestures.h"
#include "engine/particles/particles.h"
#include "game/firebrigade/input_base.h"
#include "services/audio/playing_sound.h"

/// Jumps to a finger put down anywhere, follows it and sprays.
class Hose final : public InputBase {
 public:
  static void Describe(engine::Fields<Hose>& fields);

  /// Puts it away, dry and deaf to touches.
  void Init();
  /// Hides it beside the screen.
  void PutAway();
  /// It answers touches once it has arrived.
  void SlideIn();
  /// For good: it answers no more touches.
  void StopWater();

  /// The water is on.
  bool IsActive() const { return dwn; }
  const engine::Object& PointWater() const { return *pointWater; }

  void ButtonDown();
  void ButtonUp();

  bool OnTouchDown(engine::Vec2 point) override;
  bool OnTouchUp(engine::Vec2 point) override;
  bool OnTouchMove(engine::Vec2 point) override;

 private:
  void OnEnable() override;
  void OnFrame() override;

  void OnTouchStart(engine::Gesture& gesture);
  void PauseShow() { isDeActive = true; }
  void OnClose() { isDeActive = false; }
  void Emit(bool on);

  engine::Ref<engine::Object> hoseTransform;  // the nozzle
  engine::Ref<engine::Object> pointWater;     // where the water lands
  std::vector<engine::Ref<engine::Particles>> waterFX;
  engine::Ref<engine::Speaker> water;

  bool isDeActive = false;
  bool dwn = false;
  Qor::PlayingSound waterClip;
};
