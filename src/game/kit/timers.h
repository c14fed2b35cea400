#pragma once

#include "engine/scene/actions.h"

/// Makes its calls after a while, once or again and again.
/// No shipped scene places it.
class TimedEventCaller final : public engine::Component {
 public:
  static void Describe(engine::Fields<TimedEventCaller>& fields);

 private:
  void OnFirstFrame() override { Start(CallEvent()); }
  engine::Routine CallEvent();

  engine::Actions<> eventToCall;
  float delay = 0;  // seconds of game time
  bool loop = false;
};

/// Destroys its object some real time after it woke. The time scale does not hold that up, but the pause menu does.
/// No shipped scene places it.
class AutoDestroy final : public engine::Component {
 public:
  static void Describe(engine::Fields<AutoDestroy>& fields);

 private:
  void OnWake() override;

  float timeDelay = 0.5f;
};

/// Destroys its object some game time after its first frame.
/// No shipped scene places it.
class DedTime final : public engine::Component {
 public:
  static void Describe(engine::Fields<DedTime>& fields);

 private:
  void OnFirstFrame() override { GetObject().DestroyAfter(delay); }

  float delay = 0;
};
