#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

/// Random picks, and small services for rigs and cameras. A pick throws `std::out_of_range` when there is too little
/// to pick from.
class Extensions {
 public:
  template <class Array>
  using ElementOf = std::ranges::range_value_t<Array>;

  template <class Array>
  static ElementOf<Array> GetRandomValue(const Array& array) {
    return array[DrawIndex(std::size(array), -1)];
  }

  static int GetRandomUniqueIndex(const auto& array, int ignoredIndex) {
    return DrawIndex(std::size(array), ignoredIndex);
  }

  /// Only the first element that equals `ignoredValue` is left out.
  template <class Array>
  static ElementOf<Array> GetRandomUniqueValue(const Array& array, const ElementOf<Array>& ignoredValue) {
    const auto ignored = std::find(std::begin(array), std::end(array), ignoredValue) - std::begin(array);
    return array[DrawIndex(std::size(array), static_cast<int>(ignored))];
  }

  static std::vector<int> GetUniqueRandomObjectIDs(const auto& array, int count) {
    return DrawIndices(std::size(array), count);
  }

  template <class Array>
  static std::vector<ElementOf<Array>> GetUniqueRandomObjects(const Array& array, int count) {
    std::vector<ElementOf<Array>> objects;
    for (const int index : GetUniqueRandomObjectIDs(array, count)) objects.push_back(array[index]);
    return objects;
  }

  // A rig that has no other skin gives its default one.
  static const engine::RigFile::Skin& GetRandomSkin(const engine::Rig& skeleton, bool useDefaultSkin = false);
  static std::string GetRandomSkinName(const engine::Rig& skeleton, bool useDefaultSkin = false);
  static void SetRandomSkin(engine::Rig& skeleton, bool useDefaultSkin = false);

  /// `frame` is in seconds.
  static engine::Ref<engine::Take> SetAnimationAtFrame(engine::Rig& skeleton, int trackIndex,
                                                       std::string_view animationName, bool loop, float frame);
  static engine::Ref<engine::Take> SetAnimationAtRandomFrame(engine::Rig& skeleton, int trackIndex,
                                                             std::string_view animationName, bool loop);
  static engine::Ref<engine::Take> SetRandomAnimation(engine::Rig& skeleton, int trackIndex, bool loop);

  /// After the clip's length and `offset`, in game time from now, whatever becomes of the take.
  static engine::Tween OnComplete(engine::Ref<engine::Take> trackEntry, engine::Callback<> callback, float offset = 0);

  /// With `clamp` the camera's middle stays two sizes from the screen's present sides, and between its top and bottom.
  static void Zoom(engine::Camera& camera, float ortoSize, float duration, engine::Vec3 position, bool clamp = true,
                   engine::Ease ease = engine::Ease::Linear, engine::Callback<> onComplete = {});
  static void Zoom(engine::Camera& camera, float ortoSize, float duration, const engine::Object& target,
                   bool clamp = true, engine::Ease ease = engine::Ease::Linear, engine::Callback<> onComplete = {}) {
    Zoom(camera, ortoSize, duration, target.Position(), clamp, ease, std::move(onComplete));
  }

 private:
  static int DrawIndex(std::size_t size, int ignored);
  static std::vector<int> DrawIndices(std::size_t size, int count);
};
