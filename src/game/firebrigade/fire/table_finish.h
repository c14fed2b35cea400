#pragma once

#include <vector>

#include "engine/audio/speaker.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

/// The board that ends a fire: it counts the fires put out and the animals saved, and gives up to three medals.
class TableFinish final : public engine::Component {
 public:
  static void Describe(engine::Fields<TableFinish>& fields);

  void Init();
  /// Beside the count of animals saved, one of them: that skin, or with none the rig's own.
  void ShowRescued(std::string_view skin) { animalIcon->SetSkin(skin); }
  void Activate(int countF, int countP);

 private:
  engine::Ref<engine::Object> tableTransform;
  engine::Ref<engine::ui::Text> countFire, countPersone;
  engine::Ref<engine::Object> countF_ob, countP_ob;
  engine::Ref<engine::Rig> animalIcon;
  std::vector<engine::Ref<engine::Object>> medals;
  engine::Ref<engine::Object> figure;  // cheers when every animal is safe
  engine::Ref<engine::Speaker> fanfar, fanfarNot;
  engine::Clip din;
};
