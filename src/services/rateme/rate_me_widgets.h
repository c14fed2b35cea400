#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "framework/ui/ordered_views_manager.h"

namespace engine {
class Animator;
}

namespace RateMePlugin {

/// The dialog's backdrop, on an image: it dims what lies behind, and has the question spoken.
class PanelScript final : public engine::Component, public Qor::IOrderedView {
 public:
  static constexpr float target_alpha = 100.f / 255;

  static void Describe(engine::Fields<PanelScript>& fields);

  void OnVisibilityChanged(bool visible) override { GetObject().SetLocalScale(visible ? 1.f : 0.f); }

 private:
  void OnWake() override { background = Get<engine::ui::Image>(); }
  void OnEnable() override;
  void OnDisable() override;
  void SetAlpha(float alpha) { background->color.a = alpha; }

  int order = 0;
  engine::Ref<engine::ui::Image> background;
};

/// Puts the question into the text on its object.
class TextScript final : public engine::Component {
  void OnEnable() override;
};

/// One star, on an image. A press lights it and all the stars to its left.
class StarScript final : public engine::Component, public engine::ui::PressTarget {
 public:
  static void Describe(engine::Fields<StarScript>& fields);
  /// With whether that star is a good rating, and its world x.
  static engine::Event<bool, float>& OnStarClicked();

 private:
  void OnWake() override { starImage = Get<engine::ui::Image>(); }
  void OnEnable() override;
  void OnPointerDown(const engine::ui::Pointer&) override { OnStarClicked()(positive, GetObject().Position().x); }

  void CheckIfActive(bool /*positive*/, float x) { SetActive(GetObject().Position().x <= x); }
  void SetActive(bool lit) { starImage->color.a = lit ? 1 : PanelScript::target_alpha; }

  bool positive = false;
  engine::Ref<engine::ui::Image> starImage;
};

/// Sends the rating. Its button waits for a star to be chosen, unless it has `ignoreStars` and always rates well.
class RateButtonScript final : public engine::Component, public engine::ui::ClickTarget {
 public:
  static void Describe(engine::Fields<RateButtonScript>& fields);
  static engine::Event<>& OnRateClicked();

 private:
  void OnWake() override { btn = Get<engine::ui::Button>(); }
  void OnEnable() override;
  void OnPointerClick(const engine::ui::Pointer&) override;

  void OnStarChosen(bool /*positive*/, float /*x*/) { SetReady(true); }
  void SetReady(bool ready);

  bool ignoreStars = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> btn;
};

/// Ends the dialog. Where none has been opened, so that nobody waits for its end, it leads to the first scene.
class CloseButton final : public engine::Component, public engine::ui::ClickTarget {
 public:
  static engine::Event<>& OnClose();

 private:
  void OnPointerClick(const engine::ui::Pointer&) override;
};

}  // namespace RateMePlugin
