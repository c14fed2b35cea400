#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

ENGINE_ENUM(CogwheelColor, int, Red, Blue, Green, Purple);

/// What wheels on the tray and on the axes share. Both are named like "wheel_2_green", where the 2 is the size.
class SizedCogwheel : public engine::Component {
 public:
  /// Of its body, which must be clear of other wheels and axes.
  float RadiusJoin() const { return radiusJoin; }
  /// The reach of its teeth.
  float RadiusCogwheel() const { return radiusCogwheel; }

  void SetRadius(float join, float tooth) {
    radiusJoin = join;
    radiusCogwheel = tooth;
  }

 private:
  float radiusJoin = 0, radiusCogwheel = 0;
};

/// A wheel on the tray. It is never used up: the axis shows a wheel of its own in its place.
class CogwheelController final : public SizedCogwheel {
 public:
  static void Describe(engine::Fields<CogwheelController>& fields);

  /// Glides back. It stops early if it has its tray size before it is there, so it needs a good `speed`.
  void TurnBackCogwheel() { Start(turnBack()); }
  /// Jumps back.
  void Reset();

  engine::Ref<engine::Camera> cameraMain;
  CogwheelColor color = CogwheelColor::Red;
  /// It has been dropped.
  engine::Event<CogwheelController&> SetAxis;

 private:
  void OnWake() override;
  void OnEnable() override;
  void TouchStart(engine::Gesture& gesture);
  void TouchUp(engine::Gesture& gesture);
  engine::Routine FollowFinger();
  engine::Routine turnBack();
  void Settle();

  float speed = 2;  // units a second
  engine::Vec3 startPosition{}, startScale{1};
  engine::Routine TransformPosition;
};

/// A wheel on an axis, inactive until it is placed.
class TorqueScript final : public SizedCogwheel {
 public:
  static void Describe(engine::Fields<TorqueScript>& fields);

  /// It turns to `rest_angle` whenever it is taken off.
  void SetRadius(float join, float tooth, float rest_angle);
  void SetSpeed(float degrees_a_second) { speed = degrees_a_second; }
  /// It stops, and drops off the screen.
  void AnimationHideCogwheel();

  bool Meshes(const TorqueScript& other) const;
  /// Takes its direction and speed from `driver`, and turns a gap towards that one's nearest tooth.
  void DriveBy(const TorqueScript& driver);

  float speed = 0;  ///< degrees a second
  bool turnLeft = false;
  int CogQuantity = 1;

 private:
  void OnWake() override;
  void OnFirstFrame() override { startPosition = GetObject().Position(); }
  void OnFrame() override;
  void OnDisable() override { GetObject().SetLocalAngle(rest_angle_); }

  engine::Ref<engine::Object> CopyPoint(std::string name, float degrees_on);
  engine::Vec2 ToothNearest(engine::Vec2 place) const;
  engine::Routine HideCogwheel();

  engine::Ref<engine::Object> point;    // a child, on one tooth
  engine::Ref<engine::Object> point_2;  // in a gap
  std::vector<engine::Ref<engine::Object>> points_1;
  engine::Vec3 startPosition{};
  float rest_angle_ = 0;
};

/// One axis of a level, with all the wheels that it can show. They lie exactly where it does.
class AxisController final : public engine::Component {
 public:
  static void Describe(engine::Fields<AxisController>& fields);

  engine::Ref<TorqueScript> GetCogwheel(std::string_view name) const;
  engine::Ref<TorqueScript> operator[](int index) const { return list.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(list.size()); }
  int AxisNumber() const { return axisNumber; }
  bool Turns() const { return ActiveCogwheel && ActiveCogwheel->speed != 0; }

  /// Shows `wheel` in place of the one before, which keeps its speed.
  void Mount(engine::Ref<TorqueScript> wheel);

  std::vector<engine::Ref<TorqueScript>> list;
  CogwheelColor color = CogwheelColor::Red;
  /// The motor drives it.
  bool mainAxis = false;
  engine::Ref<TorqueScript> ActiveCogwheel;
  engine::Event<int> RemovedCogwheelEvent;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  int axisNumber = 0;  // from 1
  engine::Ref<engine::Object> mainAxisImage;
};

/// The root of a level. Its axes are listed outwards from the main one, as the turning spreads in one pass.
class LevelInfoCogwheel final : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelInfoCogwheel>& fields) { fields.Required("axis", &LevelInfoCogwheel::axis); }

  std::vector<engine::Ref<AxisController>> axis;
};
