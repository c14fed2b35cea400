#pragma once

#include "engine/rig/rig.h"

namespace Deepmora {

/// Kinds count from 0, their skins from 1.
constexpr int kMicrobeKinds = 5;

/// Gives both halves of a bad microbe the skin "microbe" with that number.
void DressMicrobe(engine::Rig& body, engine::Rig& eyes, int numSkin);

/// The picture of one kind of microbe.
class FotoBadMicrobe final : public engine::Component {
 public:
  static void Describe(engine::Fields<FotoBadMicrobe>& fields);

  /// Shows that kind. It works while the picture is hidden, too.
  void Init(int num);
  /// With a hint arrow from the left, unless the scene's hints are finished.
  void PointOut() const;

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Rig> microbeAn;
  engine::Ref<engine::Rig> microbeEyes;
  bool useStartTransform = false;  // swells once, to catch the eye
};

}  // namespace Deepmora
