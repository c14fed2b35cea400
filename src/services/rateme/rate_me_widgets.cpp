/*
 * Connects the dialog's controls through three events shared for the run, so that stars, buttons
 * and `RateMeModule` need no references to one another. A pressed star announces its verdict and
 * position, to which the stars respond by relighting and the rate button by becoming usable. The
 * rate and close buttons raise the events that end the dialog.
 */
#include "services/rateme/rate_me_widgets.h"

#include "engine/animator/animator.h"
#include "engine/core/run.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/do_smooth_instruction.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {
namespace {

constexpr float kDimSeconds = 1;

struct Events {
  engine::Event<bool, float> star_clicked;
  engine::Event<> rate_clicked;
  engine::Event<> closed;
};

engine::PerRun<Events> events;

}  // namespace

void PanelScript::Describe(engine::Fields<PanelScript>& fields) { fields.Add("order", &PanelScript::order); }

// Fades from clear to 100/255, about 0.39, within a second. The view and the voice started here
// are taken back in `OnDisable`.
void PanelScript::OnEnable() {
  Start(Qor::DoSmoothInstruction(0.f, target_alpha, kDimSeconds, {this, &PanelScript::SetAlpha}).Run());
  Qor::OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  RateMeModule::PlaySound(false);
  Qor::OrderedViewsManager::RemoveView(this);
}

// Fetches the text at each enabling, so a change of language shows the next time.
void TextScript::OnEnable() { Get<engine::ui::Text>()->SetText(RateMeModule::GetLocalisedText()); }

void StarScript::Describe(engine::Fields<StarScript>& fields) { fields.Add("positive", &StarScript::positive); }

engine::Event<bool, float>& StarScript::OnStarClicked() { return events->star_clicked; }

// Starts dim. With stars at x = 1, 2 and 3, a press at 2 lights the first two, and a later press
// at 1 dims the second again.
void StarScript::OnEnable() {
  SetActive(false);
  Listen(OnStarClicked(), {this, &StarScript::CheckIfActive});
}

void RateButtonScript::Describe(engine::Fields<RateButtonScript>& fields) {
  fields.Add("ignoreStars", &RateButtonScript::ignoreStars);
  fields.Add("animator", &RateButtonScript::animator);
}

engine::Event<>& RateButtonScript::OnRateClicked() { return events->rate_clicked; }

void RateButtonScript::OnEnable() {
  if (ignoreStars) return;
  SetReady(false);
  Listen(StarScript::OnStarClicked(), {this, &RateButtonScript::OnStarChosen});
}

void RateButtonScript::SetReady(bool ready) {
  btn->SetInteractable(ready);
  if (animator) animator->SetEnabled(ready);
}

void RateButtonScript::OnPointerClick(const engine::ui::Pointer&) {
  // Must come before the event, whose handler in the module reads the verdict to choose between
  // review and bad rating.
  if (ignoreStars) RateMeModule::SetPositive(true);
  if (btn->IsInteractable()) OnRateClicked()();
}

engine::Event<>& CloseButton::OnClose() { return events->closed; }

void CloseButton::OnPointerClick(const engine::ui::Pointer&) {
  if (RateMeModule::IsVisible()) {
    OnClose()();
  } else if (!Qor::SceneLoaderBase::IsLoadingLevel()) {
    Qor::SceneLoaderBase::SwitchToScene(Qor::SceneLoaderBase::first_scene());
  }
}

}  // namespace RateMePlugin
