#pragma once

#include "framework/scenes/scene_offer.h"

namespace Qor::SceneManagement {

/// The scenes in which the screen must stay awake. While there are none, the loader leaves this offer out.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
 public:
  SceneNames ScenesList() const override { return slepless_scenes; }

 private:
  SceneNames slepless_scenes;
};

}  // namespace Qor::SceneManagement
