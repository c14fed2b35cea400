#pragma once

#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/component.h"

namespace engine {
class Rig;
}

namespace QorStudio {

/// A rig that acts out a click before it passes that on.
/// No shipped scene places it.
class AnimationButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimationButton>& fields);

  /// Ignored until the last click has been passed on.
  void OnButtonPressed();

 private:
  void OnWake() override;

  std::string m_IdleAnimation, m_OnClickAnimation;
  std::string m_SoundName = "Button - Click";
  engine::Actions<> m_OnClickEvent;
  engine::Ref<engine::Rig> m_Animation;
  bool m_IsBusy = false;
};

}  // namespace QorStudio
