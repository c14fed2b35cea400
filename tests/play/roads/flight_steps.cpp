#include "tests/play/roads/flight_steps.h"

#include "game/flight/garage/scrolling_garage.h"
#include "game/flight/station/mini_game_station.h"
#include "game/flight/station/player_station.h"
#include "game/shell/scene_loader.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

engine::Ref<engine::Object> CentredCard() { return AirGarage::ScrollingGarage::Instance()->currentCar; }

void UntilCardOffersPlay(Robot& robot) {
  robot.Until("a card's Play button", [] { return CentredCard()->Find("Play")->LocalScale().x == 1; });
}

}  // namespace

void TurnGarageTo(Robot& robot, int card) {
  UntilCardOffersPlay(robot);
  for (int taps = 0; CentredCard()->SiblingIndex() != card; ++taps) {
    if (taps == CentredCard()->Parent()->ChildCount()) throw Stuck("the arrows don't lead to the card");
    robot.Tap(CentredCard()->SiblingIndex() < card ? "Garage/Right" : "Garage/Left");
    robot.Frames(2);
    UntilCardOffersPlay(robot);
  }
}

void PassOfficeAndGarage(Robot& robot, int card) {
  robot.UntilUncovered("Office");
  robot.Until("the news", [] { return bool{FindActive("Child")}; });
  robot.Wait(2.5f);
  robot.Shot("office");

  robot.UntilUncovered("AirGarageScene");
  TurnGarageTo(robot, card);
  robot.Shot("garage");
  robot.Tap(CentredCard()->Find("Play"));
  robot.Until(
      "the level or a video's end", [] { return Qor::SceneLoader::IsLoadingLevel() || FindActive("Prize"); }, 60);
  if (FindActive("Prize")) robot.Tap("Ad Close");
}

void DropAnimal(Robot& robot, bool on_platform) {
  const auto aircraft = robot.Find<QorStudio::PlayerStation>();
  robot.Until("the moment to jump", [&] {
    const float offset = std::abs(aircraft->GetObject().Position().x);
    return on_platform ? offset < 2 : offset > 3;
  });
  robot.Tap("Drop");
}

void PlayStation(Robot& robot) {
  robot.Find<QorStudio::MiniGameStation>();
  robot.UntilUncovered(engine::scenes::Active().Name());
  for (int animal = 0; animal < QorStudio::MiniGameStation::kAnimals; ++animal) {
    robot.Wait(0.5f);
    if (animal == 5) robot.Shot("station");
    DropAnimal(robot);
  }
  PassNextLevel(robot);
}

}  // namespace play
