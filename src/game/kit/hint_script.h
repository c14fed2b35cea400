#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

/// One stage of a scene's hints. Either list may hold empty entries.
struct HintState {
  static void Describe(engine::Fields<HintState>& fields);

  std::vector<engine::Ref<engine::Object>> hintObjects;
  /// Where the hard mode's hand travels from the object of the same index; without one it only taps.
  std::vector<engine::Ref<engine::Object>> hintLastPosition;
};

/// Shows a hand at one of the things to be dealt with next, when the player has not touched the screen for a while.
/// A tap on the collider of any of them hides it. The hand is the template `common/hand/idle-hint`.
class HintScript final : public engine::Component {
 public:
  static void Describe(engine::Fields<HintScript>& fields);

  /// Cancels the hint that shows. The idle clock goes on only once the pointer has next been lifted.
  void Reset();
  bool HasActiveOnCurrentState() const;
  void TryJumpToNextState();

  float Counter() const { return counter; }

  std::vector<HintState> hintStates;
  int hintState = 0;
  /// Seconds of game time without a touch. A negative value puts the next hint off.
  float counter = 0;

 private:
  void OnLoaded() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void HandleHint();
  void ShowHint();
  std::optional<std::size_t> PickObject();
  std::vector<std::size_t> ActiveIndices() const;
  bool IsLastState() const { return hintState + 1 >= std::ssize(hintStates); }
  bool IsPointerOnHintedObject() const;
  engine::Vec3 PlacementAt(const engine::Object& object) const;
  static void ResetClick(engine::Object& mark);

  engine::Routine EasyHint(engine::Vec3 place);
  engine::Routine HardHint(engine::Vec3 place, engine::Vec3 goal);
  engine::Routine AppearAndClick(engine::Vec3 place);
  engine::Routine Click();
  engine::Routine Leave();
  engine::Routine Transition(bool fadeIn);

  float hintTime = 7;                // seconds
  engine::Ref<engine::Object> hint;  // a sprite, whose first child is the tap mark
  bool sameArraySize = true;
  bool overwriteHardMode = false;
  int clickTime = 15;  // these three count frames
  int moveTime = 180;
  int fadeTime = 25;

  engine::Ref<engine::Camera> mainCamera;
  bool hardMode = false;
  bool alreadyShowHint = false;
  bool busy = false;  // a fade runs
  bool editor = true;
};

/// Gives its object a wobble each time it appears.
/// No shipped scene places it.
class ShakeHint final : public engine::Component {
 private:
  void OnEnable() override;
};
