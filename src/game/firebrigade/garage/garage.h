#pragma once

#include "engine/audio/speaker.h"
#include "engine/scene/actions.h"
#include "engine/tween/tween.h"
#include "game/firebrigade/game_manager.h"

class AnimationControllerGarage;

/// The fire station. On the first entry the alarm goes off and the player picks a fire on the map; back from the
/// dress-up, the truck turns out. Its waits are in real time.
class Garage final : public BaseController {
 public:
  static inline engine::StaticRef<Garage> Instance;

  static void Describe(engine::Fields<Garage>& fields);

  void Init() override;
  void Release() override;
  void OnEsc() override;

  // Of these two, only the first to be called in a visit departs.
  void GoToDressUP();
  /// Straight to the road, without dressing up.
  void GoToNextLocation();

  /// Set it before changing to this layout.
  bool backFromDressUp = false;

 private:
  void OnWake() override { Instance.Claim(this); }

  void StartAlarm(float delay);
  void RingAlarm();
  /// False when a departure is already under way.
  bool BeginDeparture();
  void GoBackDressUP();

  engine::Ref<AnimationControllerGarage> animationController;
  engine::Ref<engine::Object> btnMenu, car;
  engine::Ref<engine::Speaker> animationDog, music, alarm;
  engine::Actions<> onTurnOut;  // six seconds or more before the road

  bool isTransition = false;
  engine::Tween twn;  // the next step of a departure
};
