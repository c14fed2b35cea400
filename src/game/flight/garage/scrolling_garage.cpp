/*
 * Moves the strip of cards and decides where it rests. Two indices matter: minObjNum is measured
 * from positions on each frame, while indexCar is the target set by taps, drags and the
 * demonstration. ScrollTo sets the target and goToPos, and OnFrame then eases the panel through
 * Snap until it is close enough and the card's button appears. StartDrag turns that easing off and
 * EndDrag turns it on again. OnFirstFrame must have filled distance and m_Gelicopters before the
 * other steps use them.
 */
#include "game/flight/garage/scrolling_garage.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/tween/placement.h"
#include "engine/ui/control.h"
#include "engine/ui/rect.h"
#include "game/flight/garage/events_manager.h"
#include "game/flight/garage/gelicopter_script.h"
#include "services/audio/audio_controller.h"

namespace AirGarage {
namespace {

using engine::Prefs;
using engine::ui::Rect;

constexpr std::string_view kDemonstrationDateKey = "TutorialAirGarageLastDate";
constexpr int kFeaturedCard = 1;
constexpr float kDemonstrationDelay = 0.35f;
constexpr float kDemonstrationLength = 3;
constexpr float kSnapRate = 10;
constexpr float kSnapTolerance = 0.1f;

std::string Today() {
  // Padded to a form like 2031-04-07, which changes with the local day.
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(engine::clock::LocalCalendar())};
  return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

void ScrollingGarage::Describe(engine::Fields<ScrollingGarage>& fields) {
  fields.Required("panel", &ScrollingGarage::panel);
  fields.Required("center", &ScrollingGarage::center);
  fields.Required("cars", &ScrollingGarage::cars);
  fields.Required("btnRight", &ScrollingGarage::btnRight);
  fields.Required("btnLeft", &ScrollingGarage::btnLeft);
  fields.Add("maxValue", &ScrollingGarage::maxValue);
  fields.Operation("ToLeftScrollTap", &ScrollingGarage::ToLeftScrollTap);
  fields.Operation("ToRightScrollTap", &ScrollingGarage::ToRightScrollTap);
  fields.Operation("StartDrag", &ScrollingGarage::StartDrag);
  fields.Operation("EndDrag", &ScrollingGarage::EndDrag);
  fields.Operation("Phrase", &ScrollingGarage::Phrase);
}

void ScrollingGarage::OnLoaded() {
  // The spacing is measured between cards 0 and 1, and card 1 is also where the demonstration
  // ends.
  if (cars.size() < 2) throw std::invalid_argument("it needs at least two cards");
}

void ScrollingGarage::OnWake() {
  // A second strip removes itself, so instance_ goes on naming the first.
  if (instance_) {
    SetEnabled(false);
    GetObject().Destroy();
  } else {
    instance_.Claim(this);
  }
}

void ScrollingGarage::OnFirstFrame() {
  waitTween = engine::tween::Start(this, 1).InRealTime();
  for (const engine::Ref<engine::Object>& card : cars) m_Gelicopters.push_back(card->Get<GelicopterScript>());
  distance.resize(cars.size());
  // Snap counts in this unit: with 600 between neighbours, card 2 is centred at x = -1200.
  objDistance =
      static_cast<int>(std::abs(Rect::Of(*cars[1])->AnchoredPosition().x - Rect::Of(*cars[0])->AnchoredPosition().x));

  // Any date other than today's brings the demonstration, so a clock set back does so too.
  isTutorial = Prefs::GetString(kDemonstrationDateKey) != Today();
  if (isTutorial) {
    Demonstrate();
  } else {
    // With the strip starting at card 0 this moves it to card 1, where the demonstration would
    // also have ended.
    ToRightScrollTap();
  }
}

void ScrollingGarage::Demonstrate() {
  SetArrowsInteractable(false);
  m_Gelicopters.front()->HideButtonPlay();
  // With five cards 600 apart, the strip jumps to x = -2400 and then glides to -600, passing the
  // cards in between.
  panel->GetObject().SetLocalX(StripXFor(LastCard()));
  const auto glide = [this] {
    engine::tween::LocalMoveXTo(panel, StripXFor(kFeaturedCard), kDemonstrationLength)
        .Linear()
        .OnComplete(this, &ScrollingGarage::EndDemonstration);
  };
  engine::tween::AfterRealTime(kDemonstrationDelay, {this, glide});
}

void ScrollingGarage::EndDemonstration() {
  indexCar = kFeaturedCard;
  // Stored only at the end, so a demonstration that was cut short plays again next time.
  Prefs::SetString(kDemonstrationDateKey, Today());
  Prefs::Save();
  SetArrowsInteractable(true);
  m_Gelicopters[kFeaturedCard]->ViewButtonPlay();
}

void ScrollingGarage::SetArrowsInteractable(bool interactable) {
  for (const auto& arrow : {btnLeft, btnRight}) arrow->Get<engine::ui::Button>()->SetInteractable(interactable);
}

void ScrollingGarage::OnFrame() {
  // Measured first, because ShowArrows reads minObjNum to hide the arrow at either end.
  FindNearestCard();
  ShowArrows();
  if (drugging) FollowFinger();
  if (goToPos) Snap();
}

void ScrollingGarage::FindNearestCard() {
  minObjNum = 0;
  for (int i = 0; i <= LastCard(); ++i) {
    distance[i] = std::abs(center->GetObject().Position().x - cars[i]->Position().x);
    // A tie goes to the later card: exactly halfway between cards 1 and 2, the answer is 2.
    if (distance[i] <= distance[minObjNum]) minObjNum = i;
  }
  currentCar = cars[minObjNum];
}

void ScrollingGarage::ShowArrows() {
  btnLeft->SetActive(minObjNum != 0);
  btnRight->SetActive(minObjNum != LastCard());
}

void ScrollingGarage::Snap() {
  const auto goal = static_cast<float>(-indexCar * objDistance);
  engine::Vec2 position = panel->AnchoredPosition();
  // At 60 frames a second each frame covers about a sixth of the distance left, so the strip slows
  // down as it nears the goal.
  position.x = engine::Lerp(position.x, goal, engine::clock::Delta() * kSnapRate);
  panel->SetAnchoredPosition(position);
  // Easing only creeps closer, so being within the tolerance counts as arrival. Clearing goToPos
  // then keeps the button from being shown again on every frame.
  if (std::abs(goal - position.x) >= kSnapTolerance) return;
  goToPos = false;
  m_Gelicopters[indexCar]->ViewButtonPlay();
}

void ScrollingGarage::ScrollTo(int card) {
  EventsManager::StartScroll();
  // A tap past either end targets the end card itself, and the arrival brings back the button that
  // StartScroll has just hidden.
  indexCar = std::clamp(card, 0, LastCard());
  goToPos = true;
}

void ScrollingGarage::ToLeftScrollTap() { ScrollTo(minObjNum - 1); }

void ScrollingGarage::ToRightScrollTap() {
  // Needed because OnFirstFrame calls this before OnFrame has measured anything.
  FindNearestCard();
  ScrollTo(minObjNum + 1);
}

void ScrollingGarage::StartDrag() {
  engine::log::Info("StartDrag");
  StartTapMousePosition = engine::input::PointerPosition();
  EventsManager::StartScroll();
  // Otherwise Snap and FollowFinger would both move the panel in the same frame.
  goToPos = false;
  drugging = true;
}

float ScrollingGarage::DragLength() const { return engine::input::PointerPosition().x - StartTapMousePosition.x; }

// Dragging right brings in the card on the left: from card 2, +50 pixels leads to 1 and -50 to 3.
int ScrollingGarage::DraggedToCard() const { return std::clamp(indexCar + (DragLength() > 0 ? -1 : 1), 0, LastCard()); }

void ScrollingGarage::FollowFinger() {
  const float length = DragLength();
  const int neighbour = DraggedToCard();
  if (length == 0 || neighbour == indexCar) return;
  // With maxValue at 200, a drag of 50 pixels moves the strip a quarter of the way to the
  // neighbour.
  const float x = engine::Lerp(StripXFor(indexCar), StripXFor(neighbour), std::abs(length) / maxValue);
  engine::Object& strip = panel->GetObject();
  strip.SetLocalPosition({x, strip.LocalPosition().y, 0});
}

void ScrollingGarage::EndDrag() {
  engine::log::Info("EndDrag");
  if (const int neighbour = DraggedToCard(); neighbour != indexCar) {
    indexCar = neighbour;
    Snap();
  }
  // Set even when the card has not changed, so that after a drag at an end of the strip Snap still
  // runs and the Play button returns.
  goToPos = true;
  drugging = false;
}

float ScrollingGarage::Phrase(const std::string& phrase) {
  using Qor::AudioController;
  const engine::Clip clip = AudioController::GetSound(phrase);
  // The second check keeps repeated calls from laying a phrase over itself.
  if (!clip || AudioController::IsSoundPlaying(phrase)) return 0;
  return AudioController::PlaySound(clip, Qor::StreamGroup::VOICE).Length();
}

}  // namespace AirGarage
