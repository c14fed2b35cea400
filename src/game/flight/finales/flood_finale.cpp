/*
 * Plays the dam-building finale, from the first marked gap to the clearing sky. A tap or a drop on
 * a Rock button goes to Check, which sends a copy of the rock flying to the marked gap. When it
 * lands, FillGap marks the next gap or, after the last, starts the ending, whose steps follow one
 * another through tween callbacks. The selected gap and the busy flag are the state that ties
 * these steps together.
 */
#include "game/flight/finales/flood_finale.h"

#include <fmt/format.h>

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/flight/finales/congratulations.h"
#include "game/flight/finales/first_play_hint.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace Skyvarro::QorStudio {

void Rock::Describe(Fields<Rock>& fields) { fields.Required("id", &Rock::id); }

void Rock::OnWake() {
  image = Get<ui::Image>();
  // Kept in local coordinates, because the way back in OnDragEnd is a local move.
  startingPos = GetObject().LocalPosition();
}

void Rock::OnEnable() {
  // The listeners aren't tied to one object, so the handlers ask Picked whether the gesture
  // concerns this rock.
  Listen(gestures::OnTap(), {this, &Rock::OnTap});
  Listen(gestures::OnDragStart(), {this, &Rock::OnDragStart});
  Listen(gestures::OnDrag(), {this, &Rock::OnDrag});
  Listen(gestures::OnDragEnd(), {this, &Rock::OnDragEnd});
}

void Rock::OnTap(Gesture& gesture) {
  if (gesture.Picked(GetObject())) MiniGameFloodExtinguish::Instance->Check(id);
}

void Rock::OnDragStart(Gesture& gesture) {
  if (gesture.Picked(GetObject())) press = true;
}

void Rock::OnDrag(Gesture& gesture) {
  if (press) GetObject().SetPosition(gesture.WorldPoint(GetObject().Position().z));
}

void Rock::OnDragEnd(Gesture& gesture) {
  constexpr float kSecondsBack = 0.3f;
  if (!gesture.Picked(GetObject())) return;
  // Check comes before the move home, as it launches the copy from where the button is now. If it
  // accepts, the button's own image hides until it is home again, so the rock isn't seen twice. If
  // it refuses, the button slides back in plain sight.
  if (IsAtTarget() && MiniGameFloodExtinguish::Instance->Check(id)) image->SetEnabled(false);
  tween::LocalMoveTo(this, startingPos, kSecondsBack).OnComplete(this, [this] { image->SetEnabled(true); });
  press = false;
}

bool Rock::IsAtTarget() const {
  constexpr float kReach = 2;
  // Depth is left out. A rock that is off by 1.2 across and 1.6 up lies exactly 2 away and still
  // counts. Without a target, nothing is in reach.
  return target && glm::distance(GetObject().XY(), target->XY()) <= kReach;
}

void MiniGameFloodExtinguish::Describe(Fields<MiniGameFloodExtinguish>& fields) {
  using Self = MiniGameFloodExtinguish;
  fields.Required("m_RockButtons", &Self::m_RockButtons);
  fields.Required("m_RocksRenderers", &Self::m_RocksRenderers);
  fields.Required("m_SelectArrow", &Self::m_SelectArrow);
  fields.Required("m_WaterTransform", &Self::m_WaterTransform);
  fields.Required("m_CloudsRenderer", &Self::m_CloudsRenderer);
  fields.Required("m_SkyRenderer", &Self::m_SkyRenderer);
  fields.Required("m_SunTransform", &Self::m_SunTransform);
  fields.Required("m_RainParticle", &Self::m_RainParticle);
  fields.Required("m_UIObject", &Self::m_UIObject);
}

void MiniGameFloodExtinguish::OnWake() { Instance.Claim(this); }

void MiniGameFloodExtinguish::OnFirstFrame() {
  // The gaps are shuffled before the first is marked, so the order in which they are asked for
  // changes from game to game.
  Qor::Utils::ShuffleThis(m_RocksRenderers);
  // Has to precede the hint: until a gap is selected the id is -1, and MarkedGap would throw when
  // FittingButtonPosition looks for a match.
  SelectRock(0);
  StopAlert();
  m_AlertSource = AudioController::Play("Serena").Loop(true).Start();
  AudioController::PlaySound({"p-41", "p-42"}, Qor::StreamGroup::VOICE);
  ShowFirstPlayHint(kFloodHintKey, Qor_Tutorials::Tap(FittingButtonPosition()).SetLoops(5));
  MakeFlyingCopies();
}

Vec3 MiniGameFloodExtinguish::FittingButtonPosition() const {
  for (const Ref<Rock>& button : m_RockButtons) {
    if (Fits(*button)) return button->GetObject().Position();
  }
  // No button has the picture of the marked gap, so the hint falls back to the origin.
  return {};
}

// The copies are made in the order of the buttons, so one index finds both a button and its copy.
// They share the button's parent, size and scale, and stay hidden until Check sends them off.
void MiniGameFloodExtinguish::MakeFlyingCopies() {
  for (const Ref<Rock>& button : m_RockButtons) {
    const Object& original = button->GetObject();
    const auto rect = ui::Rect::Create(fmt::format("RockSprite {0}", m_ButtonsTempImages.size()), original.Parent());
    Object& copy = rect->GetObject();
    const Ref<ui::Image> image = copy.Add<ui::Image>();
    image->picture = button->image->picture;
    rect->SetSize(button->image->GetRect().Size());
    copy.SetPosition(original.Position());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(false);
    m_ButtonsTempImages.push_back(image);
  }
}

void MiniGameFloodExtinguish::SelectRock(int id) {
  m_SelectedRockId = id;
  // Nothing else clears this flag. After the last gap no further one is selected, so it stays set
  // and Check refuses rocks during the ending.
  m_IsRockBusy = false;
  Object& gap = MarkedGap().GetObject();
  gap.SetActive(true);
  m_SelectArrow->SetPosition(gap.Position());
  m_SelectArrow->SetActive(true);
  for (const Ref<Rock>& button : m_RockButtons) button->target = &gap;
}

bool MiniGameFloodExtinguish::Check(int rockId) {
  constexpr float kFlightSeconds = 0.5f;
  // The id serves as index into the buttons and the copies alike, so ids in the scene must match
  // the buttons' order, from 0 up. One out of range makes at() throw.
  const auto index = static_cast<std::size_t>(rockId);
  const Rock& button = *m_RockButtons.at(index);
  if (m_IsRockBusy || !Fits(button)) return false;

  m_IsRockBusy = true;
  const Ref<Object> copy = &m_ButtonsTempImages[index]->GetObject();
  copy->SetPosition(button.GetObject().Position());
  copy->SetActive(true);
  // The busy flag holds the selection still during the flight, so FillGap colours the same gap
  // that the copy was sent to.
  tween::MoveTo(copy, MarkedGap().GetObject().Position(), kFlightSeconds).OnComplete(this, [this, copy] {
    copy->SetActive(false);
    FillGap();
  });
  return true;
}

void MiniGameFloodExtinguish::FillGap() {
  MarkedGap().color = kWhite;
  AudioController::PlaySound("Led 3");
  // With three gaps, filling 0 and 1 selects the next one, and filling 2 ends the flood, as 2 + 1
  // is no longer below 3.
  if (m_SelectedRockId + 1 < std::ssize(m_RocksRenderers)) {
    SelectRock(m_SelectedRockId + 1);
  } else {
    EndFlood();
  }
}

void MiniGameFloodExtinguish::EndFlood() {
  constexpr float kEbbY = -3.25f;
  constexpr float kEbbSeconds = 2;
  constexpr float kLullSeconds = 2;
  StopAlert();
  m_SelectArrow->SetActive(false);
  m_UIObject->SetActive(false);
  tween::LocalMoveYTo(m_WaterTransform, kEbbY, kEbbSeconds).OnComplete(this, [this] {
    tween::AfterRealTime(kLullSeconds, {this, &MiniGameFloodExtinguish::ClearSky});
  });
}

void MiniGameFloodExtinguish::ClearSky() {
  constexpr float kClearingSeconds = 2;
  constexpr float kRiverY = -4.5f;
  constexpr Vec2 kNoon{2, 3.9f};
  constexpr Vec2 kSecondsToNoon{5, 4.5f};
  m_RainParticle->Stop();
  tween::FadeTo(m_CloudsRenderer, 0, kClearingSeconds);
  tween::FadeTo(m_SkyRenderer, 0, kClearingSeconds);
  tween::LocalMoveYTo(m_WaterTransform, kRiverY, kClearingSeconds);
  tween::LocalMoveXTo(m_SunTransform, kNoon.x, kSecondsToNoon.x).Linear();
  // The climb takes 4.5 seconds and the sideways move 5, so the closing show is called half a
  // second before the sun comes to rest.
  tween::LocalMoveYTo(m_SunTransform, kNoon.y, kSecondsToNoon.y).Linear().OnComplete(this, [] {
    Congratulations::EndFinale();
  });
}

}  // namespace Skyvarro::QorStudio
