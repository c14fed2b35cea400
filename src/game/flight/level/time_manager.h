#pragma once

#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace QorStudio {

/// A list of time scales, of which the last counts. It is emptied when the active scene changes.
class TimeManager final : public engine::Component {
 public:
  static inline engine::StaticRef<TimeManager> instance;

  /// In place of all others.
  static void SetScale(float value);
  static void AddScale(float value);
  /// Every entry of that value. With none left, time runs normally.
  static void RemoveScale(float value);

 private:
  void OnWake() override { instance.Claim(this); }
  void OnEnable() override;

  void OnActiveSceneChanged(engine::Scene& scene);
};

}  // namespace QorStudio
