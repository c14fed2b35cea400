#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/run.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

/// A place on the dispatch map where a fire may break out. Its object carries a button of the kind `firePoint`.
class FirePoint final : public engine::Component {
 public:
  /// Its index among the map's points.
  int Number() const { return number; }
  void SetNumber(int index) { number = index; }
  void Collider(bool on) { Get<engine::CircleCollider>()->SetEnabled(on); }

 private:
  int number = 0;
};

/// The map on the garage's wall. It grows to fill the view, and shows one or two fires to choose from.
/// Its places are used both as local and as world positions, so the map's parent must stand at the origin.
class GarageMapController final : public engine::Component {
 public:
  static inline engine::StaticRef<GarageMapController> Instance;

  static void Describe(engine::Fields<GarageMapController>& fields);

  void Init();
  void Release();

  void OpenMap();
  void ActivateFirePoint(int num);
  /// `isEnd` is for a departure, after which the map takes no touch.
  void CloseMap(bool isEnd);

  engine::Object& MapFonAlarm() const { return *mapFonAlarm; }

 private:
  void OnWake() override { Instance.Claim(this); }

  void ShufflePoint();
  void CreatePoint();
  void HangOnWall();
  void Zoom(engine::Vec3 position, engine::Vec3 scale, engine::Callback<> on_arrival);
  void OnOpened();
  void ShowHelpFinger();
  void DeactivateHelpFinger();
  void FirePointColliders(bool on);

  engine::Ref<engine::Object> mapObject, pointer, mapFonAlarm, helpFinger;
  std::vector<engine::Ref<FirePoint>> firePoints;
  engine::Ref<engine::BoxCollider> colliderMap;  // on while the map is small
  engine::Clip focus;
  engine::Vec3 map_start_position{0.69f, 2.32f, 0}, map_start_scale{0.3f};
  engine::Vec3 map_end_position{0, 1, 0}, map_end_scale{0.65f};

  engine::Tween twnScl, twnPos, helpTween;
};
