#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/scene/component.h"

namespace play {

/// The robot cannot go on, and says why.
class Stuck : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A point of the world, as the main camera shows it.
struct InWorld {
  engine::Vec2 point;
};

/// The first active object with that name; "Panel/Play" also asks for its parent's. Empty when there is none.
engine::Ref<engine::Object> FindActive(std::string_view path);

/// Where a finger is to go: a screen pixel, a world point, or an object, given itself, by a component or by name.
class Spot {
 public:
  Spot(engine::Vec2 pixel) : place_(pixel) {}
  Spot(InWorld point) : place_(point) {}
  Spot(engine::Ref<engine::Object> object) : place_(object) {}
  template <std::derived_from<engine::Component> T>
  Spot(const engine::Ref<T>& component) : Spot(engine::Ref(&component->GetObject())) {}
  Spot(std::string path) : place_(std::move(path)) {}
  Spot(const char* path) : Spot(std::string(path)) {}

  /// In screen pixels, as things stand now: the middle of an object's rectangle or collider, or else its position.
  /// Throws `Stuck` when the object is gone or the point is off the screen.
  engine::Vec2 Middle() const;
  /// The same, but where something else covers the middle, the nearest point at which a touch reaches the object.
  engine::Vec2 Grip() const;
  /// An object must also be active.
  bool IsOnScreen() const;
  std::string Label() const;

 private:
  engine::Ref<engine::Object> FindObject() const;
  std::optional<engine::Vec2> Locate() const;

  std::variant<engine::Vec2, InWorld, engine::Ref<engine::Object>, std::string> place_;
};

}  // namespace play
