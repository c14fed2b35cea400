#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"

/// Shows the sample being put under the microscope, and goes on by itself.
class TableWithMicroscope final : public engine::Component {
 public:
  static void Describe(engine::Fields<TableWithMicroscope>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();

  engine::Ref<engine::Rig> m_TableAnimation;
  std::vector<std::string> m_AnimationNames{"IdleFeces", "IdleBlood", "IdleUrine", "IdleWater"};  // by `AnalyzeType`
};
