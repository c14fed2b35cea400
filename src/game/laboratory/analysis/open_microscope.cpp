#include "game/laboratory/analysis/open_microscope.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/kit/get_screen.h"
#include "game/laboratory/drift.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;

namespace {

constexpr Vec3 kTip{0.9f, 0.8f, 0};
constexpr float kFollowRate = 5;  // shares of the way a second
constexpr float kRestingSpeed = 0.1f;
constexpr int kDropsToWin = 3;
constexpr float kDose = 0.33f;
constexpr float kDropScale = 0.4f;
constexpr float kFormSeconds = 1.5f;
constexpr float kFallSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPush = 20;
constexpr float kPlasmaPerHit = 30;
constexpr int kStars = 3;

Scenes SceneAfterTheCure() {
  switch (SelectedLevel::selectedLevel()) {
    case Scenes::CutsceneMedicineReefStart:
      return Scenes::CutsceneMedicineReefEnd;
    case Scenes::CutsceneMedicineStart:
      return Scenes::CutsceneMedicineEnd;
    default:
      return Scenes::Map;
  }
}

}  // namespace

void PipetteInOpenMicro::Describe(Fields<PipetteInOpenMicro>& fields) {
  using Self = PipetteInOpenMicro;
  fields.Required("sight", &Self::sight);
  fields.Required("drib", &Self::drib);
  fields.Required("spriteDrib", &Self::spriteDrib);
  fields.Required("colorOBJ", &Self::colorOBJ);
  fields.Add("dragOffset", &Self::dragOffset);
}

void PipetteInOpenMicro::Init(Color color) {
  spriteDrib->color = colorOBJ->color = color;
  Revert();
}

void PipetteInOpenMicro::Revert() {
  drib->SetLocalScale(0);
  drib->SetLocalPosition(kTip);
}

void PipetteInOpenMicro::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &PipetteInOpenMicro::OnTouchStart});
  Listen(gestures::OnTouchUp(), {this, &PipetteInOpenMicro::OnTouchUp});
}

void PipetteInOpenMicro::OnFrame() {
  if (!follow) return;
  const Vec3 finger = Camera::Main()->ScreenToWorld(input::PointerPosition());
  const Vec2 point{Clamp(finger.x, GetScreen::left(), GetScreen::right()),
                   Clamp(finger.y, GetScreen::bottom(), GetScreen::top())};
  GetObject().SetXY(Lerp(GetObject().XY(), point + Vec2(dragOffset), clock::Delta() * kFollowRate));
  GetObject().SetLocalZ(0);
}

void MicrobeInNewArea::Describe(Fields<MicrobeInNewArea>& fields) {
  using Self = MicrobeInNewArea;
  fields.Add("maximumSpeed", &Self::maximumSpeed);
  fields.Add("isEvilMicrobe", &Self::isEvilMicrobe);
  fields.Required("plasma", &Self::plasma);
  fields.Required("dxKill", &Self::dxKill);
  fields.Required("body", &Self::body);
  fields.Add("spot", &Self::spot);
  fields.Add("spotSprite", &Self::spotSprite);
  fields.Required("bodyAn", &Self::bodyAn);
  fields.Required("eyes", &Self::eyes);
}

void MicrobeInNewArea::Init(Color color, int numSkin) {
  if (isEvilMicrobe) {
    spotSprite->color = color;
    spot->SetLocalScale(0);
  }
  Deepmora::DressMicrobe(*bodyAn, *eyes, numSkin);
}

void MicrobeInNewArea::IsKill() {
  dxKill->Play();
  body->SetActive(false);
}

void MicrobeInNewArea::OnEnable() {
  _rigidbody = Get<Body>();
  Deepmora::KickAtRandom(*_rigidbody);
}

void MicrobeInNewArea::OnCollision(Collider& /*other*/) { Deepmora::KickAtRandom(*_rigidbody); }

void MicrobeInNewArea::OnFrame() {
  Deepmora::SlowToADrift(*_rigidbody);
  if (glm::length(_rigidbody->Velocity()) < kRestingSpeed) Deepmora::KickAtRandom(*_rigidbody);
}

namespace Deepmora {

void OpenMicroscopePlayground::Describe(Fields<OpenMicroscopePlayground>& fields) {
  fields.Required("foto", &OpenMicroscopePlayground::foto);
  fields.Required("pipette", &OpenMicroscopePlayground::pipette);
  fields.Required("badMicrobe", &OpenMicroscopePlayground::badMicrobe);
}

void OpenMicroscopePlayground::OnFirstFrame() {
  SetDifficulty();
  AudioController::Release(/*leave_music=*/false);
  if (TutorialController::Instance->HelperIsActive()) AudioController::PlaySound({"nb-59", "nb-62"}, StreamGroup::FX);
  AudioController::PlayMusic("Loop 6 song");

  numberBadMicrobe = BufferManager::GetVar<int>(Buffer::Vars::NumberWantedMicrobe);
  colorMixture = BufferManager::GetVar<Color>(Buffer::Vars::MixtureColor);
  foto->Init(numberBadMicrobe);
  pipette->Init(colorMixture);
  ResetMicrobe();

  foto->PointOut();
  TutorialController::Instance->Swipe(Vec2{0}, &badMicrobe->GetObject());
}

void OpenMicroscopePlayground::SetDifficulty() {
  gameMode = GameMode::Chosen();
  const bool easy = gameMode == EnumeratorsType::GameMode::easy;
  radiusDetected = easy ? 1.5f : 1;
  badMicrobe->GetObject().SetLocalScale(easy ? 1.6f : 1.3f);
}

void OpenMicroscopePlayground::OnFrame() {
  if (numberOfhits >= kDropsToWin) return;
  const bool on_target = glm::distance(Vec2(pipette->Sight()), badMicrobe->GetObject().XY()) < radiusDetected;
  if (on_target && !targetCapture) Capture();
  if (!on_target && targetCapture) LoseTarget();
}

void OpenMicroscopePlayground::Capture() {
  StopForming();  // the sight may have left and come back while the last drop fell
  targetCapture = true;
  bedraggled = false;
  tmpTweenPipette = tween::FillTo(pipette->GetImageOBJ(), countMixtureInPipette - kDose, 1);
  tmpTween =
      tween::ScaleTo(pipette->Drib(), kDropScale, kFormSeconds).OnComplete(this, [this] { Start(LetTheDropFall()); });
}

void OpenMicroscopePlayground::LoseTarget() {
  StopForming();
  targetCapture = false;
  if (bedraggled) return;
  tmpTweenPipette = tween::FillTo(pipette->GetImageOBJ(), countMixtureInPipette, kShrinkSeconds);
  tmpTween = tween::ScaleTo(pipette->Drib(), 0, kShrinkSeconds).OnComplete(this, [this] { bedraggled = false; });
}

void OpenMicroscopePlayground::StopForming() {
  tmpTween.Kill();
  tmpTweenPipette.Kill();
}

Routine OpenMicroscopePlayground::LetTheDropFall() {
  countMixtureInPipette -= kDose;
  AudioController::PlaySound("dropp");
  tween::ScaleTo(pipette->Drib(), 0.1f, kFallSeconds);
  co_await tween::MoveTo(pipette->Drib(), pipette->Sight(), kFallSeconds);

  TutorialController::Instance->DestroyAllHelps();
  pipette->Revert();
  bedraggled = true;
  co_await tween::ScaleTo(badMicrobe->Spot(), 2, 0.1f);
  Hit();
}

void OpenMicroscopePlayground::Hit() {
  tween::FadeTo(badMicrobe->GetSpriteSpot(), 0, 0.5f).OnComplete(this, &OpenMicroscopePlayground::ResetMicrobe);
  badMicrobe->FixedForse(kPush);
  badMicrobe->GetPalsma()->rate += kPlasmaPerHit;
  tween::ShakeScale(badMicrobe, 0.5f, 1);

  if (++numberOfhits < kDropsToWin) {
    Capture();
    AudioController::PlaySound("nb-16", StreamGroup::VOICE);
  } else {
    StopForming();
    pipette->Revert();
    tween::AfterRealTime(AudioController::PlaySound("nb-17", StreamGroup::VOICE),
                         {this, &OpenMicroscopePlayground::Win});
  }
}

void OpenMicroscopePlayground::Win() {
  TutorialController::Instance->CurrentSceneTutorialEnd();
  AudioController::PlaySound("chwak");
  badMicrobe->IsKill();
  WonPanel::Open(kStars, SceneAfterTheCure());
}

}  // namespace Deepmora
