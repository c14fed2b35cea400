/*
 * Shows bolts in the hole and on the tray: one fraction slides a head and hides its rod, and a
 * loose bolt can swap itself for that model.
 */
#include "game/carservice/tires/screws.h"

#include "engine/particles/particles.h"

void FakeScrew::Describe(engine::Fields<FakeScrew>& fields) {
  fields.Add("screwAmount", &FakeScrew::screwAmount);
  fields.Required("head", &FakeScrew::head);
  fields.Required("rod", &FakeScrew::rod);
  fields.Add("upPosition", &FakeScrew::upPosition);
  fields.Add("downPosition", &FakeScrew::downPosition);
}

void FakeScrew::OnFrame() {
  // At screwAmount 0.25 the head is a quarter of the way from upPosition to downPosition.
  head->SetLocalPosition(engine::Lerp(upPosition, downPosition, screwAmount));
  rod->SetActive(screwAmount < 1);
}

void SetBoltEnable::Describe(engine::Fields<SetBoltEnable>& fields) {
  fields.Required("particle", &SetBoltEnable::particle);
}

void SetBoltEnable::OnEnable() { particle->Play(); }

namespace TireService_2 {

void Screw::Describe(engine::Fields<Screw>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Add("fakeScrew", &Screw::fakeScrew);
  fields.Add("target", &Screw::target);
  fields.Add("rod", &Screw::rod);
}

void Screw::OnWake() {
  if (!rod) rod = GetObject().Child(0);
  // Needs ReturnPosition to be set, since the bolt starts at its home and not where the scene has
  // it.
  GetObject().SetPosition(ReturnPosition->Position());
}

void Screw::Deactivate() {
  GetObject().SetActive(false);
  fakeScrew->GetObject().SetActive(true);
  TurnBack();
}

}  // namespace TireService_2
