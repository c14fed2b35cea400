#pragma once

#include "engine/core/chance.h"
#include "engine/scene/component.h"

/// Drawing order within one sorting layer and order, expressed as depth. A higher value is in front.
class TransformSorting {
 public:
  static constexpr float SORTING_VALUE = 0.0001f;

  static constexpr float GetZPosition(float sortingOrder) { return sortingOrder * -SORTING_VALUE; }
  static constexpr float GetZPosition(int sortingOrder) { return GetZPosition(static_cast<float>(sortingOrder)); }

  static int GetSortingValue(const engine::Object& object) { return ValueAt(object.Position().z); }
  static int GetLocalSortingValue(const engine::Object& object) { return ValueAt(object.LocalPosition().z); }

  static void SetSortingValue(engine::Object& object, int sortingValue) { object.SetZ(GetZPosition(sortingValue)); }
  static void SetLocalSortingValue(engine::Object& object, int sortingValue) {
    object.SetLocalZ(GetZPosition(sortingValue));
  }
  /// A hair in front of the plain value, so that objects of one value never share a depth.
  static void SetSortingValueWithRandomOffset(engine::Object& object, int sortingValue) {
    object.SetZ(GetZPosition(sortingValue) - engine::chance::Range(0.000001f, 0.00001f));
  }

  // With a float, or nothing, they sort by height instead: what stands lower is in front.
  static void SetSortingValue(engine::Object& object, float offset = 0) {
    object.SetZ(object.Position().y * SORTING_VALUE + offset);
  }
  static void SetLocalSortingValue(engine::Object& object, float offset = 0) {
    object.SetLocalZ(object.LocalPosition().y * SORTING_VALUE + offset);
  }

 private:
  static int ValueAt(float z) { return static_cast<int>(std::lrint(z / -SORTING_VALUE)); }
};
