#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// What lies in this lane or a further one is drawn behind what lies in a nearer one.
constexpr int OrderOfLane(int lane) { return lane + 3; }

/// Anything on the road that the truck can run into, good or bad.
class Obstacle final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(roadFacilities, int, barriers, hole, pitpuddle, bucket, accelerator);

  static void Describe(engine::Fields<Obstacle>& fields);

  roadFacilities Finding() const { return type; }
  void numSort(int order);

 private:
  roadFacilities type = roadFacilities::barriers;
  bool horisontal = false;  // it lies flat, under everything in every lane
  engine::Ref<engine::Sprite> componentSR;
};

/// One of the stretches of road that take turns under the truck. Its sprite gives its width.
class RoadSegment final : public engine::Component {
 public:
  void Init() { obstacles.clear(); }
  void AddObstacles(engine::Ref<engine::Object> obst, float x, float y, int line);
  /// Destroys what lies on it.
  void Release();

 private:
  std::vector<engine::Ref<engine::Object>> obstacles;  // those that the truck has taken are dead
};
