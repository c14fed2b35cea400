/*
 * Gives the physics tests a shared app, short lookups by path and the Ear component, which turns
 * callbacks into words a test can compare. A scene puts an Ear on the object whose events matter,
 * frames deliver them, and Heard returns them in order as one string. At and The dereference what
 * they find, so the path and the component must exist.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/register.h"
#include "engine/render/camera.h"
#include "tests/support/test_app.h"

/// Writes down what it hears: "+Name" and "-Name" for overlaps, "!Name" for collisions.
class Ear final : public engine::Component,
                  public engine::OverlapListener,
                  public engine::CollisionListener,
                  public engine::PressListener {
 public:
  std::vector<std::string> heard;
  int stays = 0;
  int holds = 0;
  std::function<void(engine::Collider&)> on_begin;

 private:
  void OnOverlapBegin(engine::Collider& other) override {
    heard.push_back("+" + other.Name());
    // Called after the word is written down, so a listener that hides the other object does not
    // lose the "+".
    if (on_begin) on_begin(other);
  }
  void OnOverlapStay(engine::Collider&) override { ++stays; }
  void OnOverlapEnd(engine::Collider& other) override { heard.push_back("-" + other.Name()); }
  void OnCollision(engine::Collider& other) override { heard.push_back("!" + other.Name()); }
  void OnPress() override { heard.emplace_back("press"); }
  void OnPressHeld() override { ++holds; }
  void OnPressEnd() override { heard.emplace_back("lift"); }
};

class PhysicsFixture : public testing::Test {
 protected:
  static engine::Object& At(std::string_view path) { return *engine::scenes::Active().Top().Find(path); }
  template <class T>
  static T& The(std::string_view path) {
    return *At(path).Get<T>();
  }
  /// Since it was last asked.
  static std::string Heard(std::string_view path) {
    // The exchange leaves an empty list behind; a second call straight away gives "".
    return fmt::format("{}", fmt::join(std::exchange(The<Ear>(path).heard, {}), " "));
  }

  /// At least one physics step.
  void Step() { app.Frames(2); }

  TestApp app{[](engine::Registry& registry) {
    engine::RegisterPhysics(registry);
    registry.Add<Ear, engine::Camera>();
  }};
};
