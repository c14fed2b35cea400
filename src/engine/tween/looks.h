#pragma once

#include <string>

#include "engine/tween/tween.h"

/// Tweens of what components show. Each takes a `Ref` or a pointer to any component with the members that it writes,
/// and that component is its target. A dead or empty reference throws.
namespace engine::tween {

/// A sprite, a text, an image, a rig: whatever has a `color`.
Tween ColorTo(const auto& target, Color color, float seconds) { return To(Ref(target), target->color, color, seconds); }

/// The alpha alone, of the same or of a `ui::Group`.
Tween FadeTo(const auto& target, float alpha, float seconds) {
  if constexpr (requires { target->alpha; }) {
    return To(Ref(target), target->alpha, alpha, seconds);
  } else {
    return To(Ref(target), target->color.a, alpha, seconds);
  }
}

/// Whatever a component reads and writes with a pair of methods.
template <class T, class Value>
Tween To(T& target, Value (T::*get)() const, void (T::*set)(Value), std::type_identity_t<Value> to, float seconds) {
  const Ref<T> held(&target);
  return To(
      held, [held, get] { return (*held.*get)(); }, [held, set](Value value) { (*held.*set)(value); }, to, seconds);
}

template <class Handle>
using TargetOf = std::remove_reference_t<decltype(*std::declval<Handle>())>;

template <class Image>
Tween FillTo(const Image& image, float amount, float seconds) {
  return To(*image, &TargetOf<Image>::FillAmount, &TargetOf<Image>::SetFillAmount, amount, seconds);
}

/// The anchored position of a `ui::Rect`.
template <class Rect>
Tween AnchoredMoveTo(const Rect& rect, Vec2 position, float seconds) {
  return To(*rect, &TargetOf<Rect>::AnchoredPosition, &TargetOf<Rect>::SetAnchoredPosition, position, seconds);
}

/// The own size of a `ui::Rect`.
template <class Rect>
Tween SizeTo(const Rect& rect, Vec2 size, float seconds) {
  return To(*rect, &TargetOf<Rect>::OwnSize, &TargetOf<Rect>::SetOwnSize, size, seconds);
}

/// Half the height that a camera sees.
Tween ZoomTo(const auto& camera, float size, float seconds) { return To(Ref(camera), camera->size, size, seconds); }

/// What stands in the place of the letters that have not been typed yet. With `None`, the old text shows there.
enum class Scramble { None, Numerals };

/// Types UTF-8 `text` into `shown`, which lives as long as `owner`. Tags like `<b>` take no time and are never cut.
Tween TypeText(Owner owner, std::string& shown, std::string text, float seconds, Scramble scramble = Scramble::None);

Tween TypeText(const auto& label, std::string text, float seconds, Scramble scramble = Scramble::None) {
  return TypeText(Owner(Ref(label)), label->text, std::move(text), seconds, scramble);
}

}  // namespace engine::tween
