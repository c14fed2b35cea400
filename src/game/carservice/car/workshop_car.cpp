/*
 * Shows damage on a workshop car by swapping attachments on the rig that Body returns.
 * SetBrokenDetails turns codes into parts, marks the matching entries of brokenDetails as broken
 * and starts the smoke for the hood. From OnEnable on, the HoldItem and PutBackItem events of
 * those entries hide the broken part on the car and show it again. Subclasses vary the swap by
 * overriding Dent and Body.
 */
#include "game/carservice/car/workshop_car.h"

#include <algorithm>
#include <utility>

#include "engine/animator/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/carservice/workshop/details_controller.h"

using engine::Rig;

namespace {

/// In the order of the damage codes, which is also that of `WholeDetails` and `BrokenDetails`.
constexpr std::array kDamages = {DetailType::bottom, DetailType::trunk, DetailType::hood, DetailType::roof,
                                 DetailType::door};

/// Shows or hides the one of `slots` that is of that type, if there is one.
void SetShown(Rig& body, const std::array<std::string_view, 5>& slots, DetailType type, bool shown) {
  const auto damage = std::ranges::find(kDamages, type);
  if (damage == kDamages.end()) return;
  // The position in kDamages picks the slot, not the enum's own value: hood has the value 1 but
  // stands at 2, where WholeDetails holds "Krulo verx".
  const std::string_view slot = slots[static_cast<std::size_t>(damage - kDamages.begin())];
  body.SetAttachment(slot, shown ? slot : "");
}

}  // namespace

void RepairableCar::Describe(engine::Fields<RepairableCar>& fields) {
  fields.Inherit<CarBase>();
  fields.Add("carrId", &RepairableCar::carrId);
  fields.Required("smoke", &RepairableCar::smoke);
  fields.Add("brokenHoodColorSprite", &RepairableCar::brokenHoodColorSprite);
  fields.Add("hoodAnimator", &RepairableCar::hoodAnimator);
  fields.Add("brokenDetails", &RepairableCar::brokenDetails);
}

void RepairableCar::OnEnable() {
  for (const auto& detail : brokenDetails) {
    Listen(detail, &DetailsController::HoldItem, {this, &RepairableCar::HideBrokenDetail});
    Listen(detail, &DetailsController::PutBackItem, {this, &RepairableCar::ShowBrokenDetail});
  }
}

void RepairableCar::MoveAway() {
  CarBase::MoveAway();
  for (const auto& detail : brokenDetails) detail->ren->SetEnabled(false);
}

void RepairableCar::MakeOrder() {
  Body().Play("Idle", Rig::kOnce);
  Order();
}

void RepairableCar::SetBrokenDetails(const std::vector<int>& codes) {
  // Only the count and the motor flag start over; parts already swapped stay so. The codes 0, 7, 2
  // give a count of 2 and a broken motor, as 7 is skipped.
  brokenMotor = false;
  quantityBrokenDetails = 0;
  for (const int code : codes) {
    if (code < 0 || std::cmp_greater_equal(code, kDamages.size())) continue;
    const DetailType type = kDamages[static_cast<std::size_t>(code)];
    Dent(type);
    for (const auto& detail : brokenDetails) {
      if (detail->type == type) detail->broken = true;
    }
    if (type == DetailType::hood) {
      brokenMotor = true;
      smoke->Play();
    }
    ++quantityBrokenDetails;
  }
}

void RepairableCar::Dent(DetailType type) {
  SetShown(Body(), WholeDetails, type, false);
  ShowBrokenDetail(type);
}

void RepairableCar::HideBrokenDetail(DetailType type) { SetShown(Body(), BrokenDetails, type, false); }
void RepairableCar::ShowBrokenDetail(DetailType type) { SetShown(Body(), BrokenDetails, type, true); }
void RepairableCar::ShowNewDetail(DetailType type) { SetShown(Body(), WholeDetails, type, true); }

void RepairableCar::HideAllBrokenDetails() {
  for (const auto& detail : brokenDetails) detail->GetObject().SetLocalScale(0.f);
}

void RepairableCar::HideSmoke() { smoke->Stop(); }

void Workshop::Car::OnEnable() {
  SetColor();
  // Without this call the listeners on the details would not be set.
  RepairableCar::OnEnable();
}

void Workshop::Car::Dent(DetailType type) {
  // A hood left whole here still counts as broken and smokes, since SetBrokenDetails does that
  // outside Dent.
  if (type != DetailType::hood) RepairableCar::Dent(type);
}

void CarWorkshop::Describe(engine::Fields<CarWorkshop>& fields) {
  fields.Inherit<RepairableCar>();
  fields.Required("bodyAnimation", &CarWorkshop::bodyAnimation);
}

void CarWorkshop::GetCar() {
  CarBase::GetCar();
  // The base drive animates carAnimation, so the second rig has to be started separately.
  Body().Play("Riding", Rig::kLoop);
}

void CarWorkshop::MoveAway() {
  RepairableCar::MoveAway();
  Body().Play("Riding", Rig::kLoop);
}

void CarWorkshop::SetBrokenDetails(const std::vector<int>& codes) {
  // The base version only adds damage, so what an earlier call swapped is undone first.
  for (const DetailType type : kDamages) {
    ShowNewDetail(type);
    HideBrokenDetail(type);
  }
  Body().SetAttachment(window, "");
  RepairableCar::SetBrokenDetails(codes);
}
