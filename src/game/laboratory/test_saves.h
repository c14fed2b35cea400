#pragma once

#include "engine/scene/component.h"

namespace Brisko::Test {

/// For developers: opens the whole island map on its first frame. Keep it out of the scenes that a player can reach.
/// No shipped scene places it.
class Test_Saves final : public engine::Component {
 public:
  static void Describe(engine::Fields<Test_Saves>& fields);

  /// Erases the preferences of the whole app, not only the laboratory's.
  void OnButtonClick_ResetSaves();

 private:
  void OnFirstFrame() override;
};

}  // namespace Brisko::Test
