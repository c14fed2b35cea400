#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// The gauge of the truck's tank. It ends the drive when it is full.
class IndecatorWater final : public engine::Component {
 public:
  static void Describe(engine::Fields<IndecatorWater>& fields);

  void Init() { notch->SetFillAmount(0); }
  /// From 0 to 1.
  float waterCount() const { return notch->FillAmount(); }
  /// A share of the tank; never less than a tenth is added.
  void AddWater(float value);

 private:
  engine::Ref<engine::ui::Image> notch;
};
