#pragma once

#include <algorithm>
#include <chrono>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/chance.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "framework/core/catched_exception.h"
#include "framework/core/editor_bridge.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Group;
}

namespace Qor {

class Utils {
 public:
  // Chance. The picks from a list throw when it is empty.

  template <std::ranges::random_access_range List>
  static auto GetRandomElement(const List& list) -> std::ranges::range_value_t<List> {
    return std::ranges::begin(list)[RandomIndex(std::ranges::size(list))];
  }

  template <std::ranges::random_access_range List, class Predicate>
  static auto GetRandomElement(const List& list, Predicate predicate) -> std::ranges::range_value_t<List> {
    return std::ranges::begin(list)[GetRandomIndex(list, predicate)];
  }

  /// The first result that is not the empty value, going round the children from a random one.
  template <class Selector, class Result = std::invoke_result_t<Selector, engine::Ref<engine::Object>>>
  static Result GetRandomElement(const engine::Object& container, Selector selector) {
    const int count = container.ChildCount();
    const int start = engine::chance::Range(0, count);
    for (int step = 0; step < count; ++step) {
      if (Result result = selector(container.Child((start + step) % count)); result != Result{}) return result;
    }
    return {};
  }

  /// The first match, going round from a random place; that place when nothing matches.
  template <std::ranges::random_access_range List, class Predicate>
  static int GetRandomIndex(const List& list, Predicate predicate) {
    const int start = RandomIndex(std::ranges::size(list));
    const int count = static_cast<int>(std::ranges::size(list));
    for (int step = 0; step < count; ++step) {
      if (const int index = (start + step) % count; predicate(std::ranges::begin(list)[index])) return index;
    }
    return start;
  }

  template <engine::NamedEnum E>
  static E GetRandomEnum() {
    return GetRandomElement(engine::ValuesOf<E>());
  }

  static bool RandomBool() { return engine::chance::Value() > 0.5f; }

  template <std::ranges::random_access_range List>
  static void ShuffleThis(List& list) {
    const auto items = std::ranges::begin(list);
    const int count = static_cast<int>(std::ranges::size(list));
    if (count < 2) return;
    for (int n = count; n > 0; --n) std::iter_swap(items + (n - 1), items + engine::chance::Range(0, n));
  }

  /// The games' own deal: each item in turn swaps places with any of them all. Not every order is equally likely,
  /// but the fire brigade's and the laboratory's seeded runs rest on exactly these draws, so it stays as it is.
  template <std::ranges::random_access_range List>
  static void ShuffleEachWithAny(List& list) {
    const auto items = std::ranges::begin(list);
    const int count = static_cast<int>(std::ranges::size(list));
    for (int n = 0; n < count; ++n) std::iter_swap(items + n, items + engine::chance::Range(0, count));
  }

  /// Without `create_copy`, `list` itself is left in the new order too.
  template <std::ranges::random_access_range List>
  static List Shuffle(List& list, bool create_copy) {
    List shuffled = list;
    ShuffleThis(shuffled);
    if (!create_copy) list = shuffled;
    return shuffled;
  }

  // Enumerations and lists

  /// By name, in any case.
  template <engine::NamedEnum E>
  static E ToEnum(std::string_view text, E fallback = {}) {
    return engine::ParseEnum<E>(text).value_or(fallback);
  }

  /// The smallest value greater than `value`; the smallest of all when there is none.
  template <engine::NamedEnum E>
  static E GetNextEnumValueOf(E value) {
    std::vector<E> values = engine::ValuesOf<E>();
    std::ranges::sort(values);
    const auto next = std::ranges::upper_bound(values, value);
    return next != values.end() ? *next : values.front();
  }

  template <class Set, engine::NamedEnum E>
  static void Add(Set& names, E value) {
    names.insert(engine::NameOf(value));
  }

  template <class T>
  static std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
  }

  template <std::ranges::range Collection>
  static auto CopyList(const Collection& collection) {
    return std::vector(std::ranges::begin(collection), std::ranges::end(collection));
  }

  template <class T>
  static std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
  }

  /// An index outside the array removes nothing.
  template <class T>
  static std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
  }

  /// "Length = 2", then a line for each item of a list or pair of a map.
  template <std::ranges::sized_range Collection>
  static std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", std::ranges::size(collection));
    if constexpr (requires { typename Collection::mapped_type; }) {
      for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    } else {
      text += EnumerableToString(collection);
    }
    return text;
  }

  template <std::ranges::range Collection>
  static std::string EnumerableToString(const Collection& collection) {
    std::string text;
    for (int index = 0; const auto& item : collection) text += fmt::format("{}:\t{}\n", index++, item);
    return text;
  }

  // Preferences

  static void SetCurrentTimeToPref(std::string_view key);
  /// Since `SetCurrentTimeToPref`; `fallback` when the key holds no such stamp.
  static bool HasTimePassed(std::string_view key, std::chrono::duration<double> span, bool fallback);
  static bool HasTimePassed(std::string_view key, double days, bool fallback);
  /// This installation's, made up on first use.
  static std::string GetUID();

  // Texts

  static std::string Md5Sum(std::string_view text);
  /// Deletes every "&#…;".
  static std::string UnencodeHtml(std::string_view text);

  // Motion and view

  /// Seconds; 0 and an error when it has no such clip.
  static float GetClipLength(const engine::Animator& animator, std::string_view name);

  /// Fades in real time. With `toggle_object`, the group's object is switched on before it appears in full, and off
  /// once it has vanished.
  static engine::Routine FadeAction(engine::Ref<engine::ui::Group> group, float target, float duration,
                                    engine::Callback<> callback = {}, bool toggle_object = false);

  /// The speed that covers the distance in `duration`; 0 when that is 0.
  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(engine::Vec3 current, engine::Vec3 target, float duration);

  /// Where the main camera's aspect lies between the two: 0 at the narrower, 1 at the wider.
  static float GetAspectDelta(float min_aspect, float max_aspect);

  // The program

  static void LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

  static bool isEditor() { return Utility::EditorBridge::isEditor(); }
  static engine::Platform GetTargetPlatform() { return Utility::EditorBridge::GetTargetPlatform(); }
  static std::string GetApplicationBundle(engine::Platform platform) {
    return Utility::EditorBridge::GetApplicationBundle(platform);
  }

  /// Stands in for a settings record whose resource is missing.
  template <class Record>
  static Record CreateScriptableAsset() {
    return {};
  }

 private:
  static int RandomIndex(std::size_t count);
};

}  // namespace Qor
