#pragma once

#include <string>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/actions.h"
#include "game/firebrigade/dressup/slots_attachment.h"

/// One piece of the kit: a sprite with a trigger collider, whose first child is its glow. The player drags it onto the
/// character or taps it.
class DressScript final : public engine::Component, public engine::OverlapListener {
 public:
  static void Describe(engine::Fields<DressScript>& fields);

  /// Any piece has been put on, and its object is switched off.
  static engine::Event<>& OnSetedDisine();

  /// Whether it can be taken.
  void Acvivated(bool value);
  /// Undoes the fading of an earlier visit.
  void PutBack();

  void OnOverlapStay(engine::Collider& other) override;
  void OnOverlapEnd(engine::Collider&) override { onTrigger = false; }

 private:
  void OnWake() override;
  void OnEnable() override;

  void OnTouchDown(engine::Gesture& gesture);
  void OnTouchMove(engine::Gesture& gesture);
  void OnTouchUp(engine::Gesture& gesture);
  void OnSimpleTap(engine::Gesture& gesture);

  /// Puts it on if it is over the drop zone, and otherwise sends it home.
  void IsOverShadow();
  void Checked();
  engine::Routine FadeOntoCharacter();
  void SetDisine();
  void SwimBackOnTable(float time);
  /// Lifted, it is larger, in front of all else, and without shadow and shine.
  void ShowLifted(bool lifted);
  /// From the start order and not from the present one, since a tapped piece lands twice.
  void Sorting(bool up);

  engine::Ref<engine::Rig> CharacterNubba;
  std::vector<SlotsAttachment> slots;
  engine::Ref<engine::Sprite> shadow, shine;
  bool Difficulty = false;          // it can only be tapped
  std::string triggerTag = "None";  // of the drop zone
  engine::Actions<> onWorn;

  engine::Ref<engine::Sprite> SRenderer;
  engine::Ref<engine::Collider> Collider;
  engine::Vec2 myTransform, startScale;  // on the table
  int startOrder = 0;
  bool activate = false;
  bool focus = false;
  bool onTrigger = false;
};
