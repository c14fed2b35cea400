#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Rig;
class Take;
}  // namespace engine

namespace QorStudio {

/// Somebody in the rescue office. The legs are on track 0, and typing and talking on track 1.
class OfficeCharacter final : public engine::Component {
 public:
  static void Describe(engine::Fields<OfficeCharacter>& fields);

  /// Sets off a second from now.
  void MoveToWaypoint();
  /// Leaves by the right edge of the view, which ends the briefing.
  void MoveExit();

  void Type();
  void Say();
  void Silence();

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  void PlayIdle(bool random);
  void OnAnimationComplete(const engine::Take& take);
  engine::Tween WalkTo(engine::Vec3 goal, bool mirrored);

  engine::Ref<engine::Rig> m_SkeletonAnimation;
  engine::Ref<engine::Object> m_WaypointTarget;
  bool m_FlipOnEnd = false;
  /// For a figure that is drawn facing left.
  bool m_FlipOnMove = false;
  std::string m_MoveAnimation;
  /// Only a note for the scene's author: the clip played is always "Idle".
  std::string m_IdleAnimation;
};

}  // namespace QorStudio
