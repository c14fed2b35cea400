/*
 * Drives the trips to fetch a sample and the scene in which the cure is poured out. Both start
 * controllers await the same three routines of ReefSamplingCutscene in order and put their own
 * sounds and buffer writes between them. The last routine ends by starting a zoom, whose callback
 * walks the figure back and then opens the next scene, so Perform is over before the cutscene is.
 * The end controller stands apart: its routine times the fade and the stars, while an event of the
 * rig changes the attachment.
 */
#include "game/laboratory/cutscenes/reef.h"

#include <algorithm>

#include "engine/tween/looks.h"
#include "game/kit/extensions.h"
#include "game/shell/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;
using namespace staging;

namespace {

constexpr float kWalkSeconds = 3;
constexpr float kZoomSize = 1.5f;
constexpr float kZoomSeconds = 2;
// Added to the walker's position: one at (3, 1, 0) makes the camera zoom on (3, 3, 0).
constexpr Vec3 kFaceOffset{0, 2, 0};

}  // namespace

// The walker, its clips and its path are not bound here. Each derived class binds them under field
// names of its own, so a new one must do so too.
void ReefSamplingCutscene::Describe(Fields<ReefSamplingCutscene>& fields) {
  fields.Inherit<MedicineCutscene>();
  fields.Required("m_Camera", &ReefSamplingCutscene::m_Camera);
  fields.Required("m_AnalyzeType", &ReefSamplingCutscene::m_AnalyzeType);
  fields.Required("m_DefaultMedicineAttachment", &ReefSamplingCutscene::m_DefaultMedicineAttachment);
}

Routine ReefSamplingCutscene::WalkToTheLift() {
  // Only the lower slot is set; the upper one waits for TakeMedicine.
  walker_->SetAttachment(m_MedicineSlot, m_DefaultMedicineAttachment);
  BufferManager::SetVar(Buffer::Vars::NumberAnalyzis, static_cast<int>(m_AnalyzeType));
  co_await LocalWalk(*walker_, m_WalkAnimation, m_Path, kWalkSeconds);
  walker_->Play(m_IdleAnimation, Rig::kLoop);
}

Routine ReefSamplingCutscene::RideDown() {
  co_await Seconds{0.5f};
  co_await LowerLift();
}

Routine ReefSamplingCutscene::TakeSampleAndLeave() {
  // Waits for the water clip alone; the idle loop queued behind it covers the pause that follows.
  co_await PlayThenLoop(*walker_, m_TakeWaterAnimation, m_IdleAnimation);
  co_await Seconds{0.5f};
  // The full glass has to be in hand before the lift goes up, since the next clip studies it.
  TakeMedicine(*walker_, true);
  co_await RaiseLift();

  walker_->Play(m_GlassLookAnimation, Rig::kLoop);
  // The zoom is not awaited. The routine ends here, and WalkBack takes over when the zoom calls
  // it.
  Extensions::Zoom(*m_Camera, kZoomSize, kZoomSeconds, walker_->GetObject().Position() + kFaceOffset, true,
                   Ease::Linear, {this, &ReefSamplingCutscene::WalkBack});
}

void ReefSamplingCutscene::WalkBack() {
  // Reverses the member itself: A, B, C becomes C, B, A, and the walker already stands at C. A
  // second call would restore the old order, so this may run once per scene.
  std::ranges::reverse(m_Path);
  TurnRound(*walker_);
  LocalWalk(*walker_, m_WalkAnimation, m_Path, kWalkSeconds).OnComplete(this, [this] { GoOnTo(m_NextScene); });
}

void CutsceneMedicineReefStartController::Describe(Fields<CutsceneMedicineReefStartController>& fields) {
  using Self = CutsceneMedicineReefStartController;
  fields.Inherit<ReefSamplingCutscene>();
  // The scene's own name for the walker; the shared routines see it as walker_.
  fields.Required("m_Nubba", &Self::walker_);
  fields.Required("m_Sound", &Self::m_Sound);
  fields.Required("m_MedicineUpAttachment", &Self::m_MedicineUpAttachment);
  fields.Required("m_WalkAnimation", &Self::m_WalkAnimation);
  fields.Required("m_IdleAnimation", &Self::m_IdleAnimation);
  fields.Required("m_TakeWaterAnimation", &Self::m_TakeWaterAnimation);
  fields.Required("m_GlassLookAnimation", &Self::m_GlassLookAnimation);
  fields.Required("m_Path", &Self::m_Path);
}

Routine CutsceneMedicineReefStartController::Perform() {
  co_await WalkToTheLift();
  co_await RideDown();
  // Starts once the lift is down and does not hold up the sampling.
  AudioController::PlaySound(m_Sound, StreamGroup::FX);
  co_await TakeSampleAndLeave();
}

void CutsceneMicroBiologistReefStartController::Describe(Fields<CutsceneMicroBiologistReefStartController>& fields) {
  using Self = CutsceneMicroBiologistReefStartController;
  fields.Inherit<ReefSamplingCutscene>();
  fields.Required("m_Bianka", &Self::walker_);
  fields.Required("m_Sounds", &Self::m_Sounds);
  fields.Required("m_BiankaWalkAnimations", &Self::m_WalkAnimation);
  fields.Required("m_BiankaIdleAnimations", &Self::m_IdleAnimation);
  fields.Required("m_BiankaTakeWaterAnimations", &Self::m_TakeWaterAnimation);
  fields.Required("m_BiankaGlassLookAnimations", &Self::m_GlassLookAnimation);
  fields.Required("m_BiankaPath", &Self::m_Path);
}

Routine CutsceneMicroBiologistReefStartController::Perform() {
  BufferManager::SetVar(Buffer::Vars::MicroBiologistType, 1);
  co_await WalkToTheLift();
  // The banner stays until the walk to the lift is over.
  AdsManager::HideSmallBanner();
  co_await RideDown();
  AudioController::PlaySound(m_Sounds, StreamGroup::VOICE);
  co_await TakeSampleAndLeave();
}

void CutsceneMedicineReefEndController::Describe(Fields<CutsceneMedicineReefEndController>& fields) {
  using Self = CutsceneMedicineReefEndController;
  fields.Required("m_Bianka", &Self::m_Bianka);
  fields.Add("m_NextScene", &Self::m_NextScene);
  fields.Add("m_Sound", &Self::m_Sound);
  fields.Required("m_MedicineSlot", &Self::m_MedicineSlot);
  fields.Add("m_MedicineUpSlot", &Self::m_MedicineUpSlot);
  fields.Required("m_MedicineAttachment", &Self::m_MedicineAttachment);
  fields.Required("m_EmptyMedicineAttachment", &Self::m_EmptyMedicineAttachment);
  fields.Add("m_SeaweadSprites", &Self::m_SeaweadSprites);
  fields.Required("m_BiankaWalkAnimations", &Self::m_BiankaWalkAnimations);
  fields.Required("m_BiankaPourOutAnimations", &Self::m_BiankaPourOutAnimations);
  fields.Required("m_BiankaIdleAnimations", &Self::m_BiankaIdleAnimations);
  fields.Required("m_BiankaPath", &Self::m_BiankaPath);
}

Routine CutsceneMedicineReefEndController::Perform() {
  m_Bianka->SetAttachment(m_MedicineSlot, m_MedicineAttachment);
  // Subscribed before the first wait, so the handler is in place well before the pouring clip can
  // raise its event.
  m_Bianka->on_event += {this, &CutsceneMedicineReefEndController::OnBiankaEvent};
  co_await LocalWalk(*m_Bianka, m_BiankaWalkAnimations, m_BiankaPath, kWalkSeconds);
  m_Bianka->Play(m_BiankaIdleAnimations, Rig::kLoop);
  co_await Seconds{0.5f};

  // Not awaited, so that the weed can start to fade one second into the pouring.
  PlayThenLoop(*m_Bianka, m_BiankaPourOutAnimations, m_BiankaIdleAnimations);
  co_await Seconds{1};
  for (const Ref<Sprite>& weed : m_SeaweadSprites) tween::FadeTo(weed, 0, 2);
  // All the fades start together and last 2 s, which leaves half a second of clear view before the
  // stars. With no sprites the wait is the same.
  co_await Seconds{2.5f};
  AwardStars();
}

void CutsceneMedicineReefEndController::OnBiankaEvent(const Take&, const std::string& event) {
  // The clip's own event picks the moment, so the glass empties in step with the picture even if
  // the clip is retimed. Other events of the rig pass through here and are ignored.
  if (event == POUT_OUT_END_EVENT) m_Bianka->SetAttachment(m_MedicineSlot, m_EmptyMedicineAttachment);
}
