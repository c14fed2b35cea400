#pragma once

#include "engine/rig/rig.h"

namespace Deepmora {

/// The sick bay, where the patient waits to be scanned. The way on is the scene's own.
class Room final : public engine::Component {
 public:
  static void Describe(engine::Fields<Room>& fields);

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Rig> m_Character;
  engine::Ref<engine::Object> point;  // where the finger taps on a first visit
};

}  // namespace Deepmora
