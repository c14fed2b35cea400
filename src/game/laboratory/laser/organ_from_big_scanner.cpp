/*
 * Fades the chosen organ in, then shows its state through random damage marks and the moods of its
 * face.
 */
#include "game/laboratory/laser/organ_from_big_scanner.h"

#include "engine/core/chance.h"
#include "engine/rig/rig.h"
#include "engine/tween/looks.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void OrganFromBigScanner::Describe(Fields<OrganFromBigScanner>& fields) {
  fields.Add("pivot", &OrganFromBigScanner::pivot);
}

void OrganFromBigScanner::Activate() {
  sprite = Get<Sprite>();
  outline = Get<Outline>();
  tween::FadeTo(sprite, 1, kFadeSeconds);
  tween::FadeTo(Get<Rig>(), 1, kFadeSeconds);
}

void OrganFromBigScanner::ShowDamage() {
  // The draw covers indices 0 to 6, so the marks must be the first children.
  GetObject().Child(chance::Range(0, kMarks))->SetActive(true);
  Get<Rig>()->Play("Ouch");
  // The queued loop follows the cry and lasts until `Reset`.
  Get<Rig>()->Queue("Sore", Rig::kLoop);
}

void OrganFromBigScanner::Reset() {
  // Every child is hidden, not only the first seven.
  for (const Ref<Object>& mark : GetObject().Children()) mark->SetActive(false);
  Get<Rig>()->Play("Happy", Rig::kLoop);
}
