/*
 * Shows the progress of a transition's load as an image's fill, a percentage text or a stretched
 * rectangle. Each component fetches its target in OnWake, then on being enabled resets the
 * display, so that nothing is left from an earlier load, and listens to the loader's progress
 * event.
 */
#include "framework/scenes/loading_indicators.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/device_numbers.h"
#include "framework/scenes/scene_loader_base.h"

namespace Qor::SceneManagement {

void LoadingIndicator::OnWake() { indicator = Get<engine::ui::Image>(); }

void LoadingIndicator::OnEnable() {
  UpdateIndicator(0);
  Listen(SceneLoaderBase::OnLoadProgressChange(), {this, &LoadingIndicator::UpdateIndicator});
}

void LoadingIndicator::UpdateIndicator(float progress) { indicator->SetFillAmount(progress); }

void LoadingPercent::OnWake() { percent_field = Get<engine::ui::Text>(); }

void LoadingPercent::OnEnable() {
  percent_field->SetText({});
  Listen(SceneLoaderBase::OnLoadProgressChange(), {this, &LoadingPercent::UpdatePercent});
}

void LoadingPercent::UpdatePercent(float progress) {
  // A progress of 0.256 becomes "25.6%" before InDeviceFormat gets it.
  percent_field->SetText(InDeviceFormat(fmt::format("{:.1f}%", progress * 100)));
}

void LoadingProgressRect::OnWake() { transform = engine::ui::Rect::Of(GetObject()); }

void LoadingProgressRect::OnEnable() {
  OnLoadProgressChange(0);
  Listen(SceneLoaderBase::OnLoadProgressChange(), {this, &LoadingProgressRect::OnLoadProgressChange});
}

void LoadingProgressRect::OnLoadProgressChange(float progress) {
  // Keeps the lower corner and moves the upper one: with a left anchor of 0, a progress of 0.25
  // covers the left quarter of the parent.
  transform->SetAnchors(transform->Anchors().min, {progress, 1});
}

}  // namespace Qor::SceneManagement
