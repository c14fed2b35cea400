#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/rig/rig.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/carservice/game_settings.h"

/// The colour words in the names of the car's skins.
ENGINE_ENUM(CarColor, int, Grey, Azure, Blue, Pink, Red, Yellow, Green, Orange, Purple);

/// The customer's car: it drives from `start` to `parking`, orders, drives on to `finish` and jumps back to `start`.
/// Its local x is moved to those points' world x, so `carTransform` needs an untransformed parent or none.
class CarBase : public engine::Component {
 public:
  using Completion = engine::Callback<>;

  // The rig's slots. Each one's normal attachment has the slot's own name.
  static constexpr std::string_view bottom = "nuz";
  static constexpr std::string_view trunk = "Krulo zadne";
  static constexpr std::string_view hood = "Krulo verx";
  static constexpr std::string_view roof = "dax";
  static constexpr std::string_view door = "Dveri";
  static constexpr std::string_view window = "vikno bokove";
  static constexpr std::string_view brokenBottom = "polomka nuz";
  static constexpr std::string_view brokenTrunk = "Krulo zadne verx polomka";
  static constexpr std::string_view brokenHood = "Krulo verx polomka";
  static constexpr std::string_view brokenRoof = "dax verx polomka";
  static constexpr std::string_view brokenDoor = "Dveri polomka";
  static constexpr std::string_view kFrontWheel = "koleso per zdute";
  /// An attachment of either wheel's slot.
  static constexpr std::string_view kBrokenWheel = "5koleso5polomka";

  static constexpr std::array BrokenDetails = {brokenBottom, brokenTrunk, brokenHood, brokenRoof, brokenDoor};
  static constexpr std::array WholeDetails = {bottom, trunk, hood, roof, door};

  static void Describe(engine::Fields<CarBase>& fields);

  engine::Ref<engine::Object> CarTransform() const { return carTransform; }
  float Speed() const { return speed; }

  // Driving. A subclass that overrides one form keeps the others with `using CarBase::GetCar`.

  virtual void GetCar() { GetCar("Riding", "Stopping", true); }
  virtual void GetCar(bool setSpeedBased) { GetCar("Riding", "Stopping", setSpeedBased); }
  /// Arrives and orders.
  virtual void GetCar(std::string_view ridingType, std::string_view stoppingType, bool setSpeedBased);
  virtual void MoveAway() { MoveAway("Riding", {}); }
  /// `method` is called at the finish, before the jump back.
  virtual void MoveAway(std::string_view ridingType, Completion method);
  /// Arrives without ordering.
  virtual void MoveParking(std::string_view ridingType, Completion onCompleteCallback);
  /// Ends any drive, jumps to the start and raises `CarLeft`.
  virtual void transformPositionCarStartPoint();
  virtual void MakeOrder() { Order(); }

  // Looks

  /// With `setDefaultSkin` the skin stays as it is.
  virtual void AssignRandomCar(bool setDefaultSkin);
  /// A rig is ready once it is loaded, so only `overwrite` has anything to do: it starts the rig afresh.
  void CarAnimationsInitialize(bool overwrite);
  void SetAnimation(std::string_view animationName, bool loop) { carAnimation->Play(animationName, loop); }
  void ResetAnimation() { carAnimation->ClearTrack(0); }
  /// An empty attachment hides the slot.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  /// Paints the whole body parts. Here and below, a name that is not in the colour table changes nothing.
  void SetColor(std::string_view colorName);
  void SetColor() { SetColor(color); }
  void SetDetailColor(std::string_view slot, engine::Color tint) { carAnimation->SetSlotColor(slot, tint); }
  void SetDetailColor(std::string_view slot, std::string_view colorName);
  void wheelSpeed(float value);

  // The driver's moods are left to the driver's own rig.
  void SadDriverInCar() {}
  void HappyDriverInCar() {}
  void DriverWaving() {}

  /// It has stopped and asks for service.
  engine::Event<> Order;
  /// It is back at its start.
  engine::Event<> CarLeft;

  engine::Ref<engine::Object> carTransform;
  engine::Ref<engine::Rig> carAnimation;
  /// While it leaves, the front wheel is a sound one.
  bool hasWheelAttachment = true;

 protected:
  void OnWake() override { color_dict = GameSettings::GetColorDict(); }
  void OnFirstFrame() override;
  void OnDestroy() override { twn.Kill(); }

  /// Sets off with the motor's sound. The tween lasts `speed` seconds, unless the caller makes it go by speed.
  engine::Tween DriveTo(const engine::Object& place, std::string_view ridingType);

  GameSettings::ColorTable color_dict;
  engine::Ref<engine::Object> start, finish, parking;
  float speed = 1;  // units a second, or seconds for a drive that does not go by speed
  std::string color;
  engine::Tween twn;
};

namespace TireService {

class Car final : public CarBase {};

}  // namespace TireService
