#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Particles;
}
namespace engine::ui {
class Text;
}

/// Shows the player's money, and counts it up with a small party.
/// No shipped scene places it.
class Counter final : public engine::Component {
 public:
  static void Describe(engine::Fields<Counter>& fields);

  /// The reward is stored only once the count has reached it.
  void Calculation(int reward);

 private:
  void OnFirstFrame() override;
  void Show(float money);
  void Settle(int reward);

  engine::Ref<engine::ui::Text> quantityMoney;
  float speed = 20;  // coins a second
  std::vector<engine::Ref<engine::Particles>> congratulation;
};
