/*
 * Builds looping hint objects from three templates and keeps the list of finished scenes that
 * decides whether they appear. The highlight and swipe methods ask HelperIsActive first, then go
 * through CreatTutorialObject, which records each new object in helpObjects so that
 * DestroyAllHelps can remove them together. The finished scenes are read from the preferences on
 * the first frame, and CurrentSceneTutorialEnd writes them back through SaveResult.
 */
#include "game/laboratory/tutorial_controller.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"

namespace Deepmora {

using namespace engine;

namespace {

constexpr float kDegreesPerSide = 45;
constexpr float kGlideSeconds = 1;
constexpr float kSwipeSeconds = 2;
constexpr Vec2 kArrowOffset{0, 0.5f};
constexpr Vec3 kArrowScale{2, 5, 0};
constexpr float kChasePeriod = 1.6f;
constexpr float kChaseSeconds = 1.5f;
constexpr Vec3 kTapPunch{-0.2f, -0.2f, 0};
constexpr float kTapSeconds = 1;

int CurrentScene() { return static_cast<int>(Qor::SceneLoader::GetCurrentScene()); }

// Scene number 3 gives the key "Scene3".
std::string KeyOf(int scene) { return fmt::format("Scene{}", scene); }

/// Sends the finger to wherever `goal` is by then, and puts it back on `start` if there is one, for as long as it
/// lives.
void KeepChasing(Ref<Object> finger, Ref<Object> goal, Ref<Object> start = {}) {
  // Without a start this does nothing, and the next chase sets out from where the finger stopped.
  const auto go_back = [finger, start] {
    if (start) finger->SetPosition(start->Position());
  };
  // The goal's position is read anew for each chase, so a goal that moves in between is still
  // found. A goal that is gone starts no movement.
  const auto chase = [finger, goal, go_back] {
    if (goal) tween::MoveTo(finger, goal->Position(), kChaseSeconds).OnComplete(finger, go_back);
  };
  // The period of 1.6 seconds is longer than the glide of 1.5, so the finger is back on its start
  // before the next glide begins. The first glide also waits 1.6 seconds.
  tween::AfterGameTime(kChasePeriod, {finger, chase}).Loops(Tween::kForever);
}

}  // namespace

void TutorialController::Describe(Fields<TutorialController>& fields) {
  fields.Required("fingerPrefab", &TutorialController::fingerPrefab);
  fields.Required("arrowPrefab", &TutorialController::arrowPrefab);
  fields.Required("arrow", &TutorialController::arrow);
}

void TutorialController::OnWake() {
  Instance.Claim(this);
  GetObject().KeepAcrossLoads();
}

void TutorialController::OnFirstFrame() {
  // LoadResult only appends, so the list is emptied before it.
  tutorialEnded.clear();
  LoadResult();
}

bool TutorialController::HelperIsActive() const { return std::ranges::count(tutorialEnded, CurrentScene()) == 0; }

void TutorialController::CurrentSceneTutorialEnd() {
  CurrentSceneEndTutorial();
  SaveResult();
}

void TutorialController::CurrentSceneEndTutorial() {
  // The check keeps a scene from being listed twice when this is called again.
  if (HelperIsActive()) tutorialEnded.push_back(CurrentScene());
}

void TutorialController::SaveResult() const {
  for (const int scene : tutorialEnded) Prefs::SetInt(KeyOf(scene), scene);
}

void TutorialController::LoadResult() {
  // Each scene has a key of its own, so all values of the enum are tried.
  for (const Qor::Scenes scene : ValuesOf<Qor::Scenes>()) {
    const std::string key = KeyOf(static_cast<int>(scene));
    if (Prefs::Has(key)) tutorialEnded.push_back(Prefs::GetInt(key));
  }
}

void TutorialController::HighlightTheObject(Vec2 point, float distanceToThePoint,
                                            EnumeratorsType::PositionOnTheDcreen positionOnTheScreen,
                                            Ref<Object> parent) {
  if (!HelperIsActive()) return;
  const Ref<Object> hint = CreatTutorialObject(arrowPrefab, point);
  if (parent) hint->SetParent(parent);

  // The tip is shifted to the left before the hint is turned, so that the turn carries it round
  // the point to the chosen side. In the other order the shift would not follow the angle.
  const Ref<Object> tip = hint->Child(0);
  tip->MoveBy({-distanceToThePoint, 0, 0});
  // The enum's value counts steps of 45 degrees: 2 turns the hint by 90.
  hint->SetAngle(static_cast<float>(positionOnTheScreen) * kDegreesPerSide);

  // What remains is the tip's own offset in the template. With an offset of 1.5 to the left and a
  // distance of 2, the tip starts 3.5 from the point, glides 1.5 and stops 2 short of it.
  const float glide = glm::distance(tip->XY(), point) - distanceToThePoint;
  tween::LocalMoveXTo(tip, tip->LocalPosition().x + glide, kGlideSeconds).Loops(Tween::kForever);
}

void TutorialController::Swipe(Vec2 a, Vec2 b, bool useArrow) {
  if (!HelperIsActive()) return;
  const Ref<Object> finger = CreatTutorialObject(fingerPrefab, a);
  if (useArrow) {
    const Ref<Object> trail = CreatTutorialObject(arrow, a + kArrowOffset);
    // Growing from nothing takes the same 2 seconds as the finger's way, so both loops start over
    // together.
    trail->SetLocalScale(0);
    tween::ScaleTo(trail, kArrowScale, kSwipeSeconds).Loops(Tween::kForever);
  }
  tween::MoveTo(finger, Vec3(b, 0), kSwipeSeconds).Loops(Tween::kForever);
}

void TutorialController::Swipe(Vec2 a, Ref<Object> b) {
  if (HelperIsActive()) KeepChasing(CreatTutorialObject(fingerPrefab, a), b);
}

void TutorialController::Swipe(Ref<Object> a, Ref<Object> b) {
  if (HelperIsActive()) KeepChasing(CreatTutorialObject(fingerPrefab, a->XY()), b, a);
}

Ref<Object> TutorialController::TapToPoint(Vec2 point, Ref<Object> parent, bool checkEnd) {
  if (checkEnd && !HelperIsActive()) return {};
  const Ref<Object> finger = CreatTutorialObject(fingerPrefab, point);
  if (parent) finger->SetParent(parent);
  // The punch is negative, so the finger shrinks as if it pressed.
  tween::PunchScale(finger, kTapPunch, kTapSeconds, 1, 1).Loops(Tween::kForever);
  return finger;
}

Ref<Object> TutorialController::CreatTutorialObject(Ref<Object> original, Vec2 position, Vec3 /*angle*/) {
  const Ref<Object> hint = Instantiate(original, Vec3(position, 0));
  hint->SetAngle(0);
  // The hint is listed before the caller gets it, so a later change of its parent does not keep it
  // from being cleaned up.
  helpObjects.push_back(hint);
  return hint;
}

void TutorialController::DestroyAllHelps() {
  // DestroyByIndex leaves the list's length alone, so the indices hold during the loop. The list
  // is emptied only afterwards.
  for (int i = 0; i < std::ssize(helpObjects); ++i) DestroyByIndex(i);
  helpObjects.clear();
}

void TutorialController::DestroyByIndex(int index) {
  // The list outlives the scenes, so an entry may refer to a hint that is already gone; it is
  // skipped. An index outside the list throws.
  if (const Ref<Object> hint = helpObjects.at(index)) hint->Destroy();
}

}  // namespace Deepmora
