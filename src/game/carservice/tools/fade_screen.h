#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite.h"

/// Fades the scene to black and back. Its events carry the name that the caller gave, to tell fades apart.
class FadeScreen final : public engine::Component {
 public:
  static void Describe(engine::Fields<FadeScreen>& fields);

  /// During another transition the loader refuses, and neither event comes.
  void Fade_Screen(const std::string& supplicant);
  void Fade_Screen_2(const std::string& supplicant) { Fade_Screen(supplicant); }

  /// One right after the other, just as the black screen starts to clear.
  engine::Event<const std::string&> ScreenIsBlack, FadeComplite;

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Sprite> blackScreen;  // only ever hidden: the loader's own overlay does the fading
  float time = 0;
};
