/*
 * Feeds the cake to the good microbe: a touch that picked this object leads to Go, which hands the
 * object to MicroscopeMicrobiologist. The cake destroys itself when that class raises OnCompleted.
 */
#include "game/laboratory/microbes/tortik.h"

#include "engine/animator/animator.h"
#include "engine/tween/looks.h"
#include "game/laboratory/microbes/protection.h"

namespace Deepmora {

using namespace engine;

void Tortik::Describe(Fields<Tortik>& fields) {
  fields.Required("sprite", &Tortik::sprite);
  fields.Add("timeActive", &Tortik::timeActive);
  fields.Operation("DestroedTortik", &Tortik::DestroedTortik);
}

void Tortik::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &Tortik::OnTouchStart});
  Listen(MicroscopeMicrobiologist::OnCompleted(), {this, &Tortik::OnCompleted});
}

void Tortik::OnTouchStart(Gesture& gesture) {
  if (gesture.Picked(GetObject())) Go();
}

void Tortik::Go() {
  Get<Animator>()->SetEnabled(false);
  // Brings the sprite to full alpha within 0.1 seconds; the feeding below does not wait for it.
  tween::FadeTo(sprite, 1, 0.1f);
  MicroscopeMicrobiologist::Instance->FeedMicrobe(&GetObject());
}

void Tortik::Activate() { tween::Start(this, timeActive).Loops(Tween::kForever); }

}  // namespace Deepmora
