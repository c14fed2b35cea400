#pragma once

#include "engine/ui/image.h"

/// Shows a value from 0 to 1 as an image's fill.
class Indicator final : public engine::Component {
 public:
  static void Describe(engine::Fields<Indicator>& fields);

  float value = 0;
  engine::Ref<engine::ui::Image> fillerImage;

 private:
  void OnFrame() override;
};
