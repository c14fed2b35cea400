/*
 * Runs the scene around the pipe puzzle, from the first camera pan to the offer of the finale. The
 * grid is built on waking, and its win comes back through `instance` to `HidePanel`. From there
 * the ending is a chain in which each step starts the next: the pan to the car, `BreakHose`, a
 * short delay, then `DriveOff`.
 */
#include "game/flight/puzzles/pipes/mini_game_refill_pipes.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "game/flight/puzzles/finale.h"
#include "game/flight/transport_manager.h"
#include "game/kit/get_screen.h"
#include "game/shell/scenes.h"
#include "services/ads/ads_manager.h"

namespace QorStudio {
namespace {

namespace tween = engine::tween;
using engine::Rig;

constexpr float kPanToPipesSeconds = 2;
constexpr float kPanToCarSeconds = 3;
constexpr float kDriveOffDelay = 0.5f;
constexpr float kDriveSpeed = 15;

}  // namespace

void MiniGameRefillPipes::Describe(engine::Fields<MiniGameRefillPipes>& fields) {
  fields.Required("m_PipesGrid", &MiniGameRefillPipes::m_PipesGrid);
  fields.Required("m_Camera", &MiniGameRefillPipes::m_Camera);
  fields.Required("m_PipesCenterTransform", &MiniGameRefillPipes::m_PipesCenterTransform);
  fields.Required("m_CarCenterTransform", &MiniGameRefillPipes::m_CarCenterTransform);
  fields.Add("m_LeftBehind", &MiniGameRefillPipes::m_LeftBehind);
  fields.Required("m_HoseAnimation", &MiniGameRefillPipes::m_HoseAnimation);
  fields.Required("m_Waypoint", &MiniGameRefillPipes::m_Waypoint);
  fields.Required("m_CarAnimation", &MiniGameRefillPipes::m_CarAnimation);
  fields.Required("m_Planes", &MiniGameRefillPipes::m_Planes);
  fields.Required("m_StartPosition", &MiniGameRefillPipes::m_StartPosition);
}

// `ShowPanel` builds the grid at once, and that takes the layout and caps which the grid makes on
// its own waking. This is why the grid has to come first in the scene.
void MiniGameRefillPipes::OnWake() {
  instance.Claim(this);
  engine::Instantiate(TransportManager::SelectedOf(m_Planes), m_StartPosition->Position(), m_StartPosition->Parent());
  ShowPanel();
}

void MiniGameRefillPipes::OnFirstFrame() {
  tween::MoveXTo(m_Camera, m_PipesCenterTransform->Position().x, kPanToPipesSeconds);
  Qor::AudioController::PlaySound({"p-15", "p-16"}, Qor::StreamGroup::VOICE);
}

void MiniGameRefillPipes::ShowPanel() {
  m_PipesGrid->Build();
  m_PipesGrid->IsActive = true;
  m_PipesGrid->EnabePipesPanel();
}

void MiniGameRefillPipes::HidePanel() {
  Qor::AdsManager::HideSmallBanner();
  Qor::AudioController::Play("trevoga").Loop(true).Start();
  float at_car = m_CarCenterTransform->Position().x;
  // The camera is centred, so half a screen is added to keep the left edge at the mark. With the
  // car at 10, the mark at 4 and a width of 20, it stops at 14; with a width of 8 it stays at 10.
  if (m_LeftBehind) at_car = std::max(at_car, m_LeftBehind->Position().x + GetScreen::width() / 2);
  tween::MoveXTo(m_Camera, at_car, kPanToCarSeconds).OnComplete(this, &MiniGameRefillPipes::BreakHose);
  m_PipesGrid->IsActive = false;
}

void MiniGameRefillPipes::BreakHose() {
  m_HoseAnimation->Play("BreakUp");
  m_HoseAnimation->Queue("BreakUpIdle", Rig::kLoop);
  // The delay runs from the start of the break, whether or not that animation has ended.
  tween::AfterRealTime(kDriveOffDelay, {this, &MiniGameRefillPipes::DriveOff});
}

void MiniGameRefillPipes::DriveOff() {
  const float stop = m_Waypoint->Position().x;
  m_CarAnimation->Play("Idle3", Rig::kLoop);
  // `BySpeed` makes the constant a speed, where the pans above take seconds. The camera's arrival
  // brings the finale, without waiting for the car: with the waypoint at 30, the car is sent on to
  // 60.
  tween::MoveXTo(m_CarAnimation, 2 * stop, kDriveSpeed).BySpeed();
  tween::MoveXTo(m_Camera, stop, kDriveSpeed).BySpeed().OnComplete(this, [this] {
    OfferFinale(this, Qor::Scenes::GameForestExtinguish);
  });
}

}  // namespace QorStudio
