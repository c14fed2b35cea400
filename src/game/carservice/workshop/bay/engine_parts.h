#pragma once

#include <string>
#include <string_view>

#include "game/carservice/tools/sprite_touch_handler.h"

/// One part in the engine bay. Its sprite has the order 0, and 2 while it is out of its place.
class DetailController final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<DetailController>& fields);

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;
  void TurnBack() override;

  /// Makes it broken or whole.
  void AssignDetail(bool state);
  /// Into the trash can at `position`.
  void HideObj(engine::Vec3 position);
  /// It looks whole again, but still counts as the one that was broken.
  void TurnBackAsNew();
  void Reset();

  const std::string& DetailName() const { return detailName; }
  engine::Vec3 StartPosition() const { return startPosition; }
  bool Broken() const { return broken; }
  /// It lies in the trash can.
  bool Hide() const { return hide; }

  /// It may be dragged.
  bool playPazleGame = false;
  engine::Event<DetailController&> FingerUp, FingerDown, DetailTurnBack;

 private:
  void OnLoaded() override { ren = Get<engine::Sprite>(); }
  void OnFrame() override;

  engine::Picture newDetail, brokenDetail;
  std::string detailName;
  engine::Ref<engine::Sprite> ren;
  engine::Tween tweener;
  bool hide = false;
  bool broken = false;
  bool focus = false;
};

/// A button on the panel of new parts. It is picked by its collider.
class ChooseDetail final : public engine::Component {
 public:
  static void Describe(engine::Fields<ChooseDetail>& fields);

  int ButtonID() const { return buttonID; }
  /// Local.
  engine::Vec3 StartPosition() const { return startPosition; }

  std::string DetailID;
  /// Its part has been placed.
  bool hiden = false;
  engine::Event<ChooseDetail&> ButtonPress;
  engine::Event<> TouchUpEvent;

 private:
  void OnEnable() override;
  void OnFirstFrame() override { startPosition = GetObject().LocalPosition(); }
  void TouchStart(engine::Gesture& gesture);
  void TouchUp(engine::Gesture& gesture);

  int buttonID = 0;
  engine::Vec3 startPosition{};
};

/// The new engine part under the finger.
class NewDetail final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<NewDetail>& fields);

  /// An unknown name leaves it the part that it was.
  void ChooseNewDetail(std::string_view name);
  void StopDrag() { StopFollowFinger(); }

  const std::string& CurrentDetailName() const { return currentDetailName; }

 private:
  engine::Picture motor, water_1, water_2, filter_1, filter_2, battery;
  std::string currentDetailName;
};
