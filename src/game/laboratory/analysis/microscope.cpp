#include "game/laboratory/analysis/microscope.h"

#include <algorithm>

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/kit/get_screen.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/laboratory/drift.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kRimRadius = 2.5f;  // the rim's outer edge, which stays on the screen
constexpr float kViewDepth = -10;
constexpr float kRingScale = 1.9f;
constexpr float kCaptureRadius = 1.5f;
constexpr float kEscapeRadius = 2;
constexpr float kCaptureSeconds = 7;
constexpr float kHelperSeconds = 6;
constexpr Vec3 kPhotoCorner{5, 3.2f, 0};

}  // namespace

bool Microscope::ClampPosition(float x, float y) const {
  const float left = std::max(horizontalLimit.x, GetScreen::left() + kRimRadius);
  const float right = std::min(horizontalLimit.y, GetScreen::right() - kRimRadius);
  const float bottom = std::max(verticalLimit.x, GetScreen::bottom() + kRimRadius);
  const float top = std::min(verticalLimit.y, GetScreen::top() - kRimRadius);
  return x > left && x < right && y > bottom && y < top;
}

void Microscope::OnEnable() { Listen(gestures::OnTouchHeld(), {this, &Microscope::OnTouchHeld}); }

void Microscope::OnTouchHeld(Gesture& gesture) {
  const Vec2 candidate = GetObject().XY() + gesture.delta / kPixelsPerUnit;
  if (ClampPosition(candidate.x, candidate.y)) GetObject().SetXY(candidate);
  GetObject().SetZ(kViewDepth);
}

namespace Deepmora {

void Microbe::Describe(Fields<Microbe>& fields) {
  fields.Required("_rigidbody", &Microbe::_rigidbody);
  fields.Add("maximumSpeed", &Microbe::maximumSpeed);
  fields.Add("body", &Microbe::body);
  fields.Add("eyes", &Microbe::eyes);
  fields.Add("isEvilMicrobe", &Microbe::isEvilMicrobe);
  fields.Add("ring", &Microbe::ring);
  fields.Add("radiusDetected", &Microbe::radiusDetected);
}

void Microbe::OnEnable() { KickAtRandom(*_rigidbody); }

void Microbe::OnCollision(Collider& /*other*/) { KickAtRandom(*_rigidbody); }

void Microbe::OnFrame() {
  SlowToADrift(*_rigidbody);
  if (isEvilMicrobe) WatchTheView();
}

void Microbe::WatchTheView() {
  MicroscopePlayground& playground = *MicroscopePlayground::Instance;
  const float distance = glm::distance(playground.PointCenter(), GetObject().XY());
  if (!delight && distance < kCaptureRadius) {
    delight = true;
    playground.StartDelighting();
  }
  if (!delight) return;

  if (distance > radiusDetected) {
    playground.StopAndClearDelighting();
    delight = false;
  } else {
    playground.GetRingDelight()->GetObject().SetPosition(GetObject().Position());
  }
}

void MicroscopePlayground::Describe(Fields<MicroscopePlayground>& fields) {
  using Self = MicroscopePlayground;
  fields.Required("centerScreen", &Self::centerScreen);
  fields.Required("ring", &Self::ring);
  fields.Required("ringDelight", &Self::ringDelight);
  fields.Required("flash", &Self::flash);
  fields.Required("badMicrobe", &Self::badMicrobe);
  fields.Required("foto", &Self::foto);
  fields.Required("helper", &Self::helper);
}

void MicroscopePlayground::OnFirstFrame() {
  gameMode = GameMode::Chosen();
  ring->SetLocalScale(kRingScale);
  badMicrobe->SetRadius(kEscapeRadius);
  TutorialController::Instance->Swipe(centerScreen, &badMicrobe->GetObject());

  AudioController::PlayMusic("Loop 6 song");
  KeepQuietFor(AudioController::PlaySound({"nb-7", "nb-59", "nb-60"}, StreamGroup::FX));
  Start(ShowHelper());
  ChooseWantedMicrobe();

  ringDelight->SetFillAmount(0);
  delight = false;
}

void MicroscopePlayground::ChooseWantedMicrobe() {
  numberBadMicrobe = chance::Range(0, kMicrobeKinds);
  foto->Init(numberBadMicrobe);
  helper->Init(numberBadMicrobe);
  BufferManager::SetVar(Buffer::Vars::NumberWantedMicrobe, numberBadMicrobe);
  badMicrobe->InitBadMicrobe(numberBadMicrobe + 1);
}

void MicroscopePlayground::KeepQuietFor(float seconds) {
  playVoice = true;
  tween::AfterGameTime(seconds, {this, [this] { playVoice = false; }});
}

Routine MicroscopePlayground::ShowHelper() {
  helper->GetObject().SetActive(true);
  co_await Seconds{kHelperSeconds};
  helper->GetObject().SetActive(false);
}

void MicroscopePlayground::StartDelighting() {
  TutorialController::Instance->DestroyAllHelps();
  if (fotoTeked) return;

  if (!playVoice) KeepQuietFor(AudioController::PlaySound("nb-8", StreamGroup::VOICE));
  tmpTweeen = tween::FillTo(ringDelight, 1, kCaptureSeconds).Linear().OnComplete(this, [this] { Start(TakePhoto()); });
}

void MicroscopePlayground::StopAndClearDelighting() {
  ringDelight->SetFillAmount(0);
  tmpTweeen.Kill();
}

Routine MicroscopePlayground::TakePhoto() {
  TutorialController::Instance->CurrentSceneTutorialEnd();
  fotoTeked = true;
  flash->SetActive(true);
  ringDelight->GetObject().SetActive(false);
  helper->GetObject().SetActive(false);

  foto->GetObject().SetLocalScale({2, 2, 0});
  co_await tween::MoveTo(foto, Vec3{0}, 0.5f).Delay(0.8f).Ease(Ease::InBack);
  flash->SetActive(false);
  co_await tween::ScaleTo(foto, {1, 1, 0}, 0.3f);
  co_await tween::MoveTo(foto, kPhotoCorner, 1).Delay(0.3f);

  co_await Seconds{AudioController::PlaySound("nb-9", StreamGroup::VOICE).TimeLeft()};
  staging::GoOnTo(Scenes::TableWithTestTubes);
}

}  // namespace Deepmora
