#pragma once

#include <vector>

#include "engine/core/chance.h"
#include "game/carservice/car/car_base.h"
#include "game/carservice/tools/sprite_touch_handler.h"
#include "game/firebrigade/game_manager.h"
#include "services/audio/audio_controller.h"

/// What the directors of both tire services share. `T` is the class that may register itself as `Instance`.
template <class T>
class GameManagerBase : public engine::Component {
 public:
  static void Describe(engine::Fields<GameManagerBase>& fields) {
    fields.Add("car", &GameManagerBase::car);
    fields.Add("controllers", &GameManagerBase::controllers);
    fields.Add("reward", &GameManagerBase::reward);
    fields.Add("audioPlay", &GameManagerBase::audioPlay);
  }

  static engine::Ref<T> Instance() { return instance; }

  virtual void InitCar() = 0;
  virtual void CarMoveAway() = 0;
  virtual void MakeOrder() = 0;
  /// A touch has ended on one of the tools.
  virtual void ControllerHandler(SpriteTouchHandler& tool) = 0;

  virtual void GetReward() { GameSettings::SetGameMoney(GameSettings::GetGameMoney() + reward); }
  /// Needs the fire brigade's manager in the scene.
  virtual void BackHangar() { ::GameManager::Instance->LayoutTransition(::GameManager::Scenes::Maps); }
  virtual void NewClientAudio() { Qor::AudioController::PlayVoice(fmt::format("n-{}", engine::chance::Range(17, 20))); }

 protected:
  void OnEnable() override {
    if (!car) return;
    Listen(car, &CarBase::Order, {this, &GameManagerBase::MakeOrder});
    Listen(car, &CarBase::CarLeft, {this, &GameManagerBase::InitCar});
  }

  static inline engine::StaticRef<T> instance;

  engine::Ref<CarBase> car;
  std::vector<engine::Ref<SpriteTouchHandler>> controllers;
  int reward = 0;
  int countQuest = 0;      // customers still to come
  bool audioPlay = false;  // the first customer has been announced already
  bool firstStart = false;
};
