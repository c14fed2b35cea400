#pragma once

#include <string>

#include "engine/input/gestures.h"
#include "game/carservice/masks/dust_mask.h"

/// Dust that is rubbed off under the finger, and fades out once enough of it is gone.
/// Give its camera a `target_size` of 110, the size that `StartMask` sets.
class RubbedMask : public engine::Component, public DustMask {
 public:
  static void Describe(engine::Fields<RubbedMask>& fields) { DescribeMask(fields); }

  /// Starts over, with the size and the share as they are.
  void Init();

 protected:
  explicit RubbedMask(float share) : DustMask(share, {0, 0}) {}

  void StartWithShare(float share);

  /// The one through which the finger is seen; empty while rubbing is not allowed.
  virtual engine::Ref<engine::Camera> RubbingCamera() const = 0;
  virtual void OnFadedOut() = 0;

 private:
  void OnWake() override { Attach(*this); }
  void OnEnable() override { Listen(engine::gestures::OnTouchHeld(), {this, &RubbedMask::Rub}); }
  void OnFrame() override;
  void Rub(engine::Gesture& gesture);
};

/// Rubbed only while a tool says so.
/// No shipped scene places it.
class MaskCarWash final : public RubbedMask {
 public:
  ENGINE_MEMBER_ENUM(maskType, int, dirt, foam);
  using StartMaskAction = engine::Event<MaskCarWash&>;

  MaskCarWash();
  static void Describe(engine::Fields<MaskCarWash>& fields);
  static StartMaskAction& OnMaskStart();

  void StartMask();
  void Switch(bool on) { washing = on; }
  void Testing() { Switch(true); }

  void SetCameraMask(engine::Ref<engine::Camera> camera) { cameraMask = camera; }
  engine::Ref<engine::Object> PointToPaint() const { return pointToPaint; }
  void SetPointToPaint(engine::Ref<engine::Object> point) { pointToPaint = point; }

  /// With the name of its `type`, once it has faded out.
  engine::Event<const std::string&> CleaningEnd;

 private:
  engine::Ref<engine::Camera> RubbingCamera() const override { return washing ? cameraMask : nullptr; }
  void OnFadedOut() override { CleaningEnd(engine::NameOf(type)); }

  engine::Ref<engine::Camera> cameraMask;
  engine::Ref<engine::Object> pointToPaint;
  bool washing = false;
  maskType type = maskType::dirt;
};

/// Rubbed with the bare finger.
/// No shipped scene places it.
class MaskAlpha final : public RubbedMask {
 public:
  MaskAlpha() : RubbedMask(0) {}
  static void Describe(engine::Fields<MaskAlpha>& fields);

  void StartMask();
  void SetCamera(engine::Ref<engine::Camera> camera) { currentCamera = camera; }

  /// It has faded out.
  engine::Event<> CleaningEnd;

 private:
  engine::Ref<engine::Camera> RubbingCamera() const override { return currentCamera; }
  void OnFadedOut() override { CleaningEnd(); }

  engine::Ref<engine::Camera> currentCamera;
};
