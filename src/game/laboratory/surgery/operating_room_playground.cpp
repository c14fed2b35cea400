/*
 * Runs the operation as a chain of timers, tweens and touches. BeginTurn scans, AskForOrgan
 * activates the next organ, its tap leads to ZoomToOrgan, and OfferPatches brings in the panel. A
 * swiped patch comes through SelectionPatch, OnFrame watches it until it is near the hole, and
 * StickPatch places it and zooms out. CountOrgan then begins another turn or, after the third
 * organ, opens the won panel. The static Instance is how organs, patches and buttons call back
 * into this state.
 */
#include "game/laboratory/surgery/operating_room_playground.h"

#include <numeric>

#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/laboratory/patient_skin.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "game/shell/won_panel.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using namespace Qor;

namespace {

constexpr int kOrgansToTreat = 3;
constexpr int kStars = 3;
constexpr float kScanSeconds = 5;
constexpr float kZoomSeconds = 2;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCameraDistance = 5.9f;
constexpr float kStickDistance = 1;
constexpr float kHintReach = 2;
constexpr Vec3 kWholeBodyPosition{-0.45f, 0, 0};
// The camera stands at a smaller z than the organ, so a small negative z lifts the patch off the
// hole towards it.
constexpr Vec3 kOnTheHole{0, 0, -0.03f};

}  // namespace

void OperatingRoomPlayground::Describe(Fields<OperatingRoomPlayground>& fields) {
  using Self = OperatingRoomPlayground;
  fields.Required("scanner", &Self::scanner);
  fields.Required("patient", &Self::patient);
  fields.Required("organs", &Self::organs);
  fields.Required("setOrgansTransform", &Self::setOrgansTransform);
  fields.Required("cameraOrgans", &Self::cameraOrgans);
  fields.Required("panelPatches", &Self::panelPatches);
  fields.Required("pointPanel", &Self::pointPanel);
  fields.Required("patch", &Self::patch);
  fields.Add("patches", &Self::patches);
  fields.Required("prefabPatch", &Self::prefabPatch);
  fields.Required("msg", &Self::msg);
}

int OperatingRoomPlayground::GetLastOrganId(int organId) {
  const auto last = Instance->m_UniqueOrganIds.find(organId);
  // Looks up with `find`, because operator[] would insert a 0 for an unknown id, and that would
  // read as hole 0.
  return last == Instance->m_UniqueOrganIds.end() ? -1 : last->second;
}

void OperatingRoomPlayground::SetLastOrganId(int organId, int value) { Instance->m_UniqueOrganIds[organId] = value; }

void OperatingRoomPlayground::OnFirstFrame() {
  AudioController::PlayMusic("Loop 24 song");
  AudioController::PlaySound("nb-20", StreamGroup::VOICE);
  DressAsPatient(*patient);
  // A shuffled list of indexes keeps any organ from coming twice. With five organs and the order
  // 3, 0, 4, 1, 2, the turns treat organs 3, 0 and 4.
  arrayIndexes.resize(organs.size());
  std::iota(arrayIndexes.begin(), arrayIndexes.end(), 0);
  Utils::ShuffleEachWithAny(arrayIndexes);
  BeginTurn();
}

void OperatingRoomPlayground::BeginTurn() {
  selectedPatch = nullptr;
  selectOrgan = nullptr;
  isCompleted = false;
  scanner->StartScan();
  tween::AfterGameTime(kScanSeconds, {this, &OperatingRoomPlayground::AskForOrgan});
}

void OperatingRoomPlayground::AskForOrgan() {
  // `at` throws if there are fewer organs than turns.
  selectOrgan = organs[arrayIndexes.at(numOrganNext)];
  selectHole = selectOrgan->Activate();
  tempSource = AudioController::PlaySound("nb-21", StreamGroup::VOICE);
}

void OperatingRoomPlayground::ZoomToOrgan(Vec2 position, float zoom) {
  // The player may tap while the voice is still asking for it, and the next line would then talk
  // over it.
  if (tempSource) tempSource.Stop();
  AudioController::PlaySound("nb-22", StreamGroup::VOICE);
  scanner->StopScan();
  scanner->Zoom(kZoomSeconds, "200");
  selectOrgan->DeactivateMarker();
  tween::ScaleTo(setOrgansTransform, zoom, kZoomSeconds);
  tween::MoveZTo(cameraOrgans, selectOrgan->GetObject().Position().z - kCameraDistance, kZoomSeconds);
  // The three tweens run side by side for the same time, so one completion callback is enough for
  // them all.
  tween::MoveTo(setOrgansTransform, {position, 0}, kZoomSeconds)
      .OnComplete(this, &OperatingRoomPlayground::OfferPatches);
}

void OperatingRoomPlayground::OfferPatches() {
  SlidePanelTo(pointPanel->Position().x).OnComplete(this, [this] {
    // Worked out once the panel has arrived, since the hint is placed relative to it. With the
    // panel at x = 6, the finger moves from (4, -2) to (4, 2).
    const float x = panelPatches->Position().x - kHintReach;
    TutorialController::Instance->Swipe({x, -kHintReach}, {x, kHintReach}, false);
  });
}

Tween OperatingRoomPlayground::SlidePanelTo(float x) const { return tween::MoveXTo(panelPatches, x, kSlideSeconds); }

void OperatingRoomPlayground::SelectionPatch(int numSelectionPatch, Vec2 position, Gesture& gesture) {
  if (isCompleted) return;  // the panel may still be on its way out
  if (!Fits(numSelectionPatch)) {
    if (!AudioController::IsSoundPlaying("wrong")) AudioController::PlaySound("wrong");
    return;
  }
  // The gesture picked a button, but Patch::OnTouchStart ignores a gesture that has not picked the
  // patch itself. Init must come before it, because Init clears `press` and OnTouchStart sets it.
  gesture.picked = &patch->GetObject();
  patch->Init(numSelectionPatch, position);
  patch->OnTouchStart(gesture);
  SlidePanelTo(kOutOfViewX);
}

void OperatingRoomPlayground::CancelChoice() {
  // Both the patch's touch-up and the buttons' drag-end call this, so later calls must do nothing.
  // The check also keeps the panel away after a patch has been placed, since MissionCompleted
  // hides the held one.
  if (!patch->GetObject().IsActive()) return;
  SlidePanelTo(pointPanel->Position().x);
  selectedPatch = nullptr;
  patch->GetObject().SetActive(false);
  patch->press = false;
}

void OperatingRoomPlayground::OnFrame() {
  if (isCompleted || !selectedPatch || !Fits(selectedPatch->GetNumber())) return;
  // Measures in x and y alone, so depth does not matter, and does not wait for the finger to lift.
  // An offset of (0.6, 0.8) is a distance of 1 and counts as close enough.
  if (glm::distance(selectedPatch->GetObject().XY(), selectHole->GetObject().XY()) <= kStickDistance) StickPatch();
}

void OperatingRoomPlayground::EaseTapToPatch(Ref<Patch> tapped) {
  if (!Fits(tapped->GetNumber())) return;
  tween::MoveTo(tapped, selectHole->GetObject().Position(), kSlideSeconds).OnComplete(this, [this, tapped] {
    // MissionCompleted hides selectedPatch, so it must be the tapped one. Another patch may have
    // been placed during the flight, hence the check that follows.
    selectedPatch = tapped;
    if (!isCompleted) StickPatch();
  });
}

void OperatingRoomPlayground::StickPatch() {
  // Set first, so that OnFrame does not place another patch on each frame of the zoom out;
  // BeginTurn clears it.
  isCompleted = true;
  selectOrgan->CheerUp();
  MissionCompleted(&selectHole->GetObject(), selectHole->Number());
  EndSetMission();
}

void OperatingRoomPlayground::MissionCompleted(Ref<Object> hole, int numberSkin) {
  TutorialController::Instance->DestroyAllHelps();
  selectedPatch->GetObject().SetActive(false);
  // A new object stays on the hole, which leaves the held patch free for the next turn.
  const Ref<Object> stuck = Instantiate(prefabPatch, Vec3{0});
  stuck->GetInChildren<Rig>()->SetSkin(std::to_string(numberSkin));
  stuck->SetParent(hole);
  stuck->SetLocalPosition(kOnTheHole);
  TutorialController::Instance->CurrentSceneTutorialEnd();
  OnMissionCompleted();
}

void OperatingRoomPlayground::EndSetMission() {
  tween::ScaleTo(setOrgansTransform, 1, kZoomSeconds);
  tween::MoveTo(setOrgansTransform, kWholeBodyPosition, kZoomSeconds)
      .OnComplete(this, &OperatingRoomPlayground::CountOrgan);
}

void OperatingRoomPlayground::CountOrgan() {
  // Counts this organ before comparing: 1 and 2 lead to another turn, 3 ends the game.
  if (++countComletedOrgans < kOrgansToTreat) {
    ++numOrganNext;
    BeginTurn();
    AudioController::PlaySound("nb-23", StreamGroup::VOICE);
  } else {
    const float praise = AudioController::PlaySound("nb-24", StreamGroup::VOICE);
    // Waits for the length of the praise before the panel opens.
    tween::AfterGameTime(praise, {this, [] { WonPanel::Open(kStars, Scenes::CutsceneBioEnd); }});
  }
}

}  // namespace Deepmora
