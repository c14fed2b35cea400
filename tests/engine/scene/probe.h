/*
 * Supplies a component for tests that need to see in which order hooks run, across objects too.
 * Each hook adds the object's name and its own to one shared trail, which a test takes, and
 * thereby empties, through TakeTrail. The actions and events that some hooks raise let a test act
 * from inside them.
 */
#pragma once

#include <utility>

#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "tests/support/test_app.h"

/// Writes each of its hooks into a trail, and has a field of every kind.
class Probe : public engine::Component {
 public:
  struct Record {
    static void Describe(engine::Fields<Record>& fields) {
      fields.Add("weight", &Record::weight);
      fields.Add("target", &Record::target);
    }
    int weight = 1;
    engine::Ref<engine::Object> target;
  };

  static void Describe(engine::Fields<Probe>& fields) {
    fields.Add("speed", &Probe::speed);
    fields.Add("tint", &Probe::tint);
    fields.Add("peer", &Probe::peer);
    fields.Add("records", &Probe::records);
    fields.Add("on_wake", &Probe::on_wake);
    fields.Add("on_value", &Probe::on_value);
    fields.Operation("SetSpeed", &Probe::SetSpeed);
  }

  static void Register(engine::Registry& registry) { registry.Add<Probe>(); }
  /// All hooks since the last call.
  static std::string TakeTrail() { return std::exchange(*trail, {}); }
  // The object must exist, since the result of FindObject is used unchecked.
  static engine::Ref<Probe> Named(std::string_view name) { return engine::FindObject(name)->Get<Probe>(); }

  void SetSpeed(float value) { speed = value; }

  float speed = 1;
  engine::Color tint;
  engine::Ref<Probe> peer;
  std::vector<Record> records;
  engine::Actions<> on_wake;
  engine::Actions<float> on_value;
  engine::Event<> on_frame, on_destroy;

 private:
  // Each entry ends in a space, so a probe on A that wakes and is then enabled leaves "A.wake
  // A.enable ".
  void Note(std::string_view hook) const { *trail += fmt::format("{}.{} ", Name(), hook); }

  void OnWake() override {
    // Noted before the actions run, so whatever they set off comes later in the trail.
    Note("wake");
    on_wake();
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    on_frame();
  }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    on_destroy();
  }

  static inline engine::PerRun<std::string> trail;
};
