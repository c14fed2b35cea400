#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Rect;
class Text;
}  // namespace engine::ui

namespace Qor::SceneManagement {

/// Fills its object's image as the transition's load goes on.
class LoadingIndicator final : public engine::Component {
 private:
  void OnWake() override;
  void OnEnable() override;
  void UpdateIndicator(float progress);

  engine::Ref<engine::ui::Image> indicator;
};

/// Writes the same as a percentage into its object's text.
/// No shipped scene places it.
class LoadingPercent final : public engine::Component {
 private:
  void OnWake() override;
  void OnEnable() override;
  void UpdatePercent(float progress);

  engine::Ref<engine::ui::Text> percent_field;
};

/// Stretches its object's rectangle over that share of its parent's width.
/// No shipped scene places it.
class LoadingProgressRect final : public engine::Component {
 private:
  void OnWake() override;
  void OnEnable() override;
  void OnLoadProgressChange(float progress);

  engine::Ref<engine::ui::Rect> transform;
};

}  // namespace Qor::SceneManagement
