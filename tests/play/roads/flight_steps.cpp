/*
 * Takes the robot through the office, the garage and the station. In the garage it steps the strip
 * by the arrows until the wanted card is centred, then plays it and closes a video if one comes.
 * At the station it drops the animals one by one while it keeps count of the clips that start, and
 * at the end it compares the dropped skins with the rescued ones. Every mismatch is thrown as
 * Stuck.
 */
#include "tests/play/roads/flight_steps.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/audio/started_clips.h"
#include "engine/core/prefs.h"
#include "engine/rig/rig.h"
#include "game/flight/garage/scrolling_garage.h"
#include "game/flight/station/mini_game_station.h"
#include "game/flight/station/player_station.h"
#include "game/flight/station/station_animal.h"
#include "game/kit/finger.h"
#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

/// What the flight says when nothing has been picked up for a while, at the station too.
constexpr char kReminder[] = "p-11";
constexpr float kReminderWithin = 20;  // seconds after a drop

// Asked for again at each use, because the arrows change which card is the current one.
engine::Ref<engine::Object> CentredCard() { return AirGarage::ScrollingGarage::Instance()->currentCar; }

void UntilCardOffersPlay(Robot& robot) {
  // A button at any other scale, such as one that is still growing, does not count yet.
  robot.Until("a card's Play button", [] { return CentredCard()->Find("Play")->LocalScale().x == 1; });
}

}  // namespace

void TurnGarageTo(Robot& robot, int card) {
  UntilCardOffersPlay(robot);
  for (int taps = 0; CentredCard()->SiblingIndex() != card; ++taps) {
    // The bound is one tap per card in the strip, more than any way from card to card needs. From
    // card 1 to card 4 it taps right three times.
    if (taps == CentredCard()->Parent()->ChildCount()) throw Stuck("the arrows don't lead to the card");
    robot.Tap(CentredCard()->SiblingIndex() < card ? "Garage/Right" : "Garage/Left");
    // Gives the tap time to act. Without it the wait below could find the old card's full-size
    // button and end at once.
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
  // A card without a video goes straight to loading, so either sign ends the wait.
  robot.Until(
      "the level or a video's end", [] { return Qor::SceneLoader::IsLoadingLevel() || FindActive("Prize"); }, 60);
  if (FindActive("Prize")) robot.Tap("Ad Close");
}

void DropAnimal(Robot& robot, bool on_platform) {
  const auto aircraft = robot.Find<QorStudio::PlayerStation>();
  robot.Until("the moment to jump", [&] {
    const float offset = std::abs(aircraft->GetObject().Position().x);
    // An offset of 2.5 satisfies neither case, which keeps a drop away from the platform's edge
    // both ways.
    return on_platform ? offset < 2 : offset > 3;
  });
  robot.Tap("Drop");
}

void PlayStation(Robot& robot, std::vector<std::string> rescued) {
  using QorStudio::PlayerStation;
  const engine::StartedClips heard;
  // Read before the station is played, as showing the tutorial may change it.
  const bool first_time = engine::Prefs::GetInt(PlayerStation::shownLevelTutorialKey) == 0;
  // The station has to be there first, so that the active scene asked for next is the station's
  // own.
  robot.Find<QorStudio::MiniGameStation>();
  robot.UntilUncovered(engine::scenes::Active().Name());
  if (first_time) {
    robot.Until("the finger over the waiting aircraft", [] {
      const auto finger = engine::FindFirst<Qor_Tutorials::Finger>();
      return finger && finger->GetObject().IsActive() &&
             finger->GetObject().IsWithin(engine::FindFirst<PlayerStation>()->GetObject());
    });
    robot.Shot("station-finger");
  }
  for (int animal = 0; animal < QorStudio::MiniGameStation::kAnimals; ++animal) {
    robot.Wait(0.5f);
    if (animal == 5) robot.Shot("station");
    DropAnimal(robot);
    if (animal == 0) {
      // Left alone after the first, it says again what to do.
      robot.Until(
          "the reminder", [&] { return heard.Count(kReminder) > 0; }, kReminderWithin);
    }
  }
  for (const char* voice : {"p-12", "p-52"}) {
    // Silence and a repeat are both failures. The reminder is not held to a count.
    if (heard.Count(voice) != 1)
      throw Stuck(fmt::format("the station said \"{}\" {} times", voice, heard.Count(voice)));
  }

  robot.Until("the popup", &NextLevel::IsOpen);
  std::vector<std::string> dropped;
  for (const auto& animal : engine::FindAll<QorStudio::StationAnimal>()) {
    dropped.push_back(animal->Get<engine::Rig>()->Skin());
  }
  // The two lists come in different orders, so they are sorted before comparing. Two friends with
  // the same skin still have to appear twice in both.
  std::ranges::sort(dropped);
  std::ranges::sort(rescued);
  if (dropped != rescued) {
    throw Stuck(fmt::format("the station dropped {} after {} were rescued", fmt::join(dropped, ", "),
                            fmt::join(rescued, ", ")));
  }
  PassNextLevel(robot);
}

}  // namespace play
