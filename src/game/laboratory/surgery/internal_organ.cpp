/*
 * Runs one organ's share of a turn. Activate makes it tappable, reveals a hole, starts the
 * blinking and returns the hole, which the playground then compares with the patches. A tap on the
 * organ hands its zoom position back to the playground, which calls DeactivateMarker and, once a
 * patch is placed, CheerUp.
 */
#include "game/laboratory/surgery/internal_organ.h"

#include <array>

#include "engine/core/chance.h"
#include "game/kit/extensions.h"
#include "game/laboratory/surgery/operating_room_playground.h"
#include "game/laboratory/tutorial_controller.h"

using namespace engine;

void HoleOfOrgane::Describe(Fields<HoleOfOrgane>& fields) { fields.Add("numberPatch", &HoleOfOrgane::numberPatch); }

namespace Deepmora {
namespace {

constexpr std::array kHoles{0, 1};
constexpr float kBlinkPeriod = 0.5f;
constexpr float kZoom = 2.3f;

}  // namespace

void InternalOrgan::Describe(Fields<InternalOrgan>& fields) {
  fields.Add("zoomPositons", &InternalOrgan::zoomPositons);
  fields.Add("m_HasUniqueHoles", &InternalOrgan::m_HasUniqueHoles);
  fields.Add("m_OrganId", &InternalOrgan::m_OrganId);
}

void InternalOrgan::OnWake() {
  outline = Get<Outline>();
  sprite = Get<Sprite>();
  m_Collider = Get<Collider>();
  // Stays off until Activate, so an organ that has not been asked for cannot be picked through it.
  m_Collider->SetEnabled(false);
  for (const int index : kHoles) hole.push_back(GetObject().Child(index));
}

void InternalOrgan::OnEnable() { Listen(gestures::OnTouchStart(), {this, &InternalOrgan::OnTouchStart}); }

Ref<HoleOfOrgane> InternalOrgan::Activate() {
  m_Collider->SetEnabled(true);
  isSelection = true;
  SelectHole = hole[ChooseHole()];
  SelectHole->SetActive(true);
  Get<Rig>()->Play("Sore", Rig::kLoop);
  tweenOutline = tween::AfterGameTime(kBlinkPeriod, {this, &InternalOrgan::Blink}).Loops(Tween::kForever);
  TutorialController::Instance->TapToPoint(SelectHole->XY());
  return SelectHole->Get<HoleOfOrgane>();
}

int InternalOrgan::ChooseHole() const {
  // The upper bound is excluded, so this gives 0 or 1, the two valid indexes into `hole`.
  if (!m_HasUniqueHoles) return chance::Range(0, static_cast<int>(kHoles.size()));
  // The last hole is kept per organ id, so organs that share an id also share this memory. It
  // starts at -1, which rules out neither hole; after 0 the choice must be 1, and after 1 it must
  // be 0.
  const int chosen = Extensions::GetRandomUniqueValue(kHoles, OperatingRoomPlayground::GetLastOrganId(m_OrganId));
  OperatingRoomPlayground::SetLastOrganId(m_OrganId, chosen);
  return chosen;
}

void InternalOrgan::Blink() {
  outline->Enable();
  // Half the period on and half off: the outline lights every 0.5 s and goes out 0.25 s later.
  tween::AfterGameTime(kBlinkPeriod / 2, {this, [this] { outline->Disable(); }});
}

void InternalOrgan::DeactivateMarker() {
  m_Collider->SetEnabled(false);
  // The loop has to end too, or its next round would enable the outline again.
  tweenOutline.Kill();
  outline->Disable();
}

void InternalOrgan::CheerUp() { Get<Rig>()->Play("Happy", Rig::kLoop); }

void InternalOrgan::OnTouchStart(Gesture& gesture) {
  // A touch on nothing has no picked object, and the next line dereferences it.
  if (!gesture.picked) return;
  OperatingRoomPlayground::Instance->ScrMsg(gesture.picked->Name());
  if (!gesture.Picked(GetObject()) || !isSelection) return;
  TutorialController::Instance->DestroyAllHelps();
  // Cleared before the zoom, so that a second tap cannot start it again.
  isSelection = false;
  OperatingRoomPlayground::Instance->ZoomToOrgan(zoomPositons, kZoom);
}

}  // namespace Deepmora
