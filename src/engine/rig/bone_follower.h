#pragma once

#include <optional>
#include <string>

#include "engine/rig/rig.h"

namespace engine {

/// Keeps its object on a bone, late in every frame. Its z and its scale stay its own.
class BoneFollower final : public Component {
 public:
  static void Describe(Fields<BoneFollower>& fields);

 private:
  void OnLoaded() override;
  void OnEnable() override { Follow(); }
  void OnLateFrame() override { Follow(); }
  void Follow();

  Ref<Rig> rig_;  // the nearest above, unless given
  std::string bone_name_;
  std::optional<Vec2> point_;  // of the drawing, as the SVG writes it; the joint unless given
  bool turns_ = true;
  float angle_ = 0;  // while the bone is at rest

  int bone_ = 0;
  bool in_canvas_ = false;
};

}  // namespace engine
