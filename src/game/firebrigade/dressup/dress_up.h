#pragma once

#include "engine/audio/speaker.h"
#include "game/firebrigade/base_controller.h"

/// The layout in which Nubba gets into the firefighter's kit. Its root carries the `DressUpController`.
class DressUp final : public BaseController {
 public:
  static inline engine::StaticRef<DressUp> Instance;

  static void Describe(engine::Fields<DressUp>& fields);

  void Init() override;
  void OnEsc() override;

 private:
  void OnWake() override { Instance.Claim(this); }

  engine::Ref<engine::Speaker> music;
  engine::Ref<engine::Object> btnMenu;
};
