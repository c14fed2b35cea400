#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "game/kit/extensions.h"

namespace QorStudio {

/// Small services that the flight game's scenes share.
class CustomExtensions {
 public:
  static void Set(auto&& obj, auto action) { action(obj); }

  /// Of a text, an array or a list.
  static bool IsNullOrEmpty(const auto& value) { return std::empty(value); }
  static bool ArraysEqual(const auto& a1, const auto& a2) { return std::ranges::equal(a1, a2); }
  /// Logs the text that `function` makes of each element.
  static void Display(const auto& list, auto function) {
    for (const auto& element : list) engine::log::Info("{}", function(element));
  }

  /// 1 or -1: a fair coin for a `value` of 1, and always -1 for a negative one.
  static int SetRandomSign(int value);
  static bool RandomBool();

  /// Gives the local scale along that axis a negative or a positive sign.
  static void FlipX(engine::Object& transform, bool flip);
  static void FlipY(engine::Object& transform, bool flip);

  // A skin is known by its name.
  static void SetRandomSkin(engine::Rig& skeleton, bool useDefaultSkin = false) {
    Extensions::SetRandomSkin(skeleton, useDefaultSkin);
  }
  static std::string GetRandomSkinName(const engine::Rig& skeleton, bool useDefaultSkin = false) {
    return Extensions::GetRandomSkinName(skeleton, useDefaultSkin);
  }
  static std::string GetRandomSkin(const engine::Rig& skeleton, bool useDefaultSkin = false) {
    return GetRandomSkinName(skeleton, useDefaultSkin);
  }
  static constexpr auto SetAnimationAtFrame = &Extensions::SetAnimationAtFrame;
  static constexpr auto SetAnimationAtRandomFrame = &Extensions::SetAnimationAtRandomFrame;

  /// Empty when there is no child at that index.
  static engine::Ref<engine::Object> TryGetChild(const engine::Object& transform, int index);

  template <class T>
  static engine::Ref<T> GetOrAddComponent(engine::Object& object) {
    return object.GetOrAdd<T>();
  }
};

}  // namespace QorStudio
