#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"

/// Makes the rig beside it differ from its twins, and then removes itself.
/// No shipped scene places it.
class RandomSkeletonAnimation final : public engine::Component {
 public:
  static void Describe(engine::Fields<RandomSkeletonAnimation>& fields);

 private:
  void OnFirstFrame() override;

  bool m_RandomizeSkins = true;
  std::vector<std::string> m_IgnoredSkins;
  bool m_RandomizeAnimations = true;
  std::vector<std::string> m_RandomAnimations;
  bool m_RandomizeStartFrame = false;
};

/// Dresses a group of like rigs so that no two share a skin, and none wears the default one.
/// No shipped scene places it.
class SkeletonsRandomSkinsController final : public engine::Component {
 public:
  static void Describe(engine::Fields<SkeletonsRandomSkinsController>& fields);

  void InitSkins();

 private:
  void OnFirstFrame() override { InitSkins(); }

  std::vector<engine::Ref<engine::Rig>> skeletons;
  bool randomizeFrame = true;
};
