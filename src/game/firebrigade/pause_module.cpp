/*
 * Slides the pause table in and out, and switches sound, time and the interface buttons around it.
 * `On` silences the sound and hides the buttons at once, but time stops only when the slide
 * arrives; `Off` restores all three at once and lets the road go on after the table has left.
 */
#include "game/firebrigade/pause_module.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "game/firebrigade/above_the_view.h"
#include "game/firebrigade/road/road_location.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioControllerBase;

namespace {

constexpr Vec3 kHidden{0, 9, -5};
constexpr float kSlideSeconds = 0.4f;

PerRun<Event<>> on_show, on_close;

}  // namespace

void PauseModule::Describe(Fields<PauseModule>& fields) {
  fields.Add("interfaceButtons", &PauseModule::interfaceButtons);
  fields.Required("btnMusic", &PauseModule::btnMusic);
  fields.Required("btnSounds", &PauseModule::btnSounds);
}

Event<>& PauseModule::OnShow() { return *on_show; }
Event<>& PauseModule::OnClose() { return *on_close; }

void PauseModule::Init() {
  StopSliding();
  // Resumes the sound only if this table was showing, so that a plain `Init` does not undo a pause
  // made elsewhere.
  if (std::exchange(isActive, false)) AudioControllerBase::Pause(false);
  btnMusic->Init();
  btnSounds->Init();
  ShowInterface(true);
  GetObject().SetPosition({kHidden.x, AboveTheView(kHidden.y), kHidden.z});
}

void PauseModule::On() {
  ShowInterface(false);
  isActive = true;
  AudioControllerBase::Pause(true);
  SlideTo(0, {this, &PauseModule::OnSlidIn});
}

void PauseModule::OnSlidIn() {
  OnShow()();
  clock::SetScale(0);
}

void PauseModule::Off() {
  isActive = false;
  clock::SetScale(1);
  AudioControllerBase::Pause(false);
  ShowInterface(true);
  SlideTo(AboveTheView(kHidden.y), {this, &PauseModule::OnSlidOut});
}

void PauseModule::OnSlidOut() {
  RoadLocation::Instance->Set_Pause(false);
  OnClose()();
}

void PauseModule::OnDestroy() {
  // The time scale and the sound pause outlast this object; a table destroyed while showing would
  // otherwise leave the game frozen and silent.
  clock::SetScale(1);
  AudioControllerBase::Pause(false);
}

void PauseModule::SlideTo(float y, Callback<> on_arrival) {
  // Ends the slide under way together with its callback. If `Off` comes during the slide in,
  // `OnSlidIn` can no longer stop time behind a table that is leaving.
  StopSliding();
  slide = tween::MoveYTo(this, y, kSlideSeconds).Ease(Ease::InOutBounce).OnComplete(std::move(on_arrival));
}

void PauseModule::ShowInterface(bool shown) {
  for (const Ref<Object>& button : interfaceButtons) button->SetActive(shown);
}
