#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes_fwd.h"

/// The moves that all cutscenes are made of. Their scripts are routines, which await what these answer with.
namespace staging {

using Path = std::vector<engine::Vec3>;

/// Answers with the length of `once`.
engine::Seconds PlayThenLoop(engine::Rig& actor, std::string_view once, std::string_view loop);

/// Loops the clip, and leaves it playing on arrival.
engine::Tween Walk(engine::Rig& actor, std::string_view clip, const Path& path, float seconds);
engine::Tween LocalWalk(engine::Rig& actor, std::string_view clip, const Path& path, float seconds);

inline void TurnRound(engine::Rig& actor) { actor.flip_x = !actor.flip_x; }

using Qor::GoOnTo;

/// Two or three of them, on the way to the map.
void AwardStars();

}  // namespace staging

/// The base of cutscenes that play at the ship's lift.
class LiftCutscene : public engine::Component {
 public:
  static void Describe(engine::Fields<LiftCutscene>& fields);

 protected:
  // Each answers with the time that the ride takes.
  engine::Seconds LowerLift();
  engine::Seconds RaiseLift();

  engine::Ref<engine::Rig> m_Ship;
  Qor::Scenes m_NextScene{};
  std::string m_ShipLiftUpAnimation, m_ShipLiftUpIdleAnimation, m_ShipLiftDownAnimation, m_ShipLiftDownIdleAnimation;
};

/// The base of those in which a sample or a cure is carried. It is two pictures, each in a slot of its own.
class MedicineCutscene : public LiftCutscene {
 public:
  static void Describe(engine::Fields<MedicineCutscene>& fields);

  /// Fills or empties both slots.
  void TakeMedicine(engine::Rig& skeleton, bool enableMedicine) const;

 protected:
  std::string m_MedicineSlot, m_MedicineUpSlot;
  std::string m_MedicineAttachment;
  std::string m_MedicineUpAttachment;  // when empty, the lower one's name with "UpperPart"
};
