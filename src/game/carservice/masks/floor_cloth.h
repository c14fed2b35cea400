#pragma once

#include "game/carservice/tools/sprite_touch_handler.h"

class MaskCarWash;

/// A sponge. While it is held, the mask that was started last can be rubbed.
/// No shipped scene places it.
class FloorCloth final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<FloorCloth>& fields);

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;

  void ShowSponge();
  void HideSponge();
  void SetCurMask(MaskCarWash& mask);
  /// Arms the rubbing sound, which plays once the sponge has gone some way from here.
  void PlaySpongeSound();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::Object> workPosition, waitPosition;
  bool floorclothEnabled = false;
  engine::Ref<MaskCarWash> curMask;
  engine::Vec3 currentPosition{};
  bool cleaning = false;
  bool playSound = false;
};
