#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/agent_object.h"
#include "framework/ui/ordered_views_manager.h"

namespace engine {
class Animator;
}

namespace Qor {

/// The modal message box. `Show` opens an empty one, and each further call reveals one part:
///
///     WarningPanel::Show("Delete it?", false)->OnAccept({this, &Shelf::Delete})->OnCancel({});
///
/// Without its template it is invisible and ignores those calls. Several panels can be open at once: the current one
/// is the newest, or the last that the ordered views showed again. Being many, it is no agent of one instance: it
/// comes from the template as an agent does, and the panels share which is current.
class WarningPanel final : public AgentBase, public IOrderedView, public engine::ui::ClickTarget {
 public:
  using Panel = engine::Ref<WarningPanel>;

  static constexpr std::string_view prefab_path = "WarningPanel";

  static void Describe(engine::Fields<WarningPanel>& fields);

  /// The current panel, or empty.
  static Panel Instance() { return *current; }
  static bool IsShown() { return bool{*current}; }

  /// An earlier panel stays open. Only one beneath the screen fade can join the ordered views.
  /// (A template, so that no text is taken for the switch.)
  static Panel Show(std::same_as<bool> auto layer_above_fade, bool isOrderedView = true) {
    return Open(layer_above_fade, isOrderedView);
  }
  static Panel Show(std::string message, bool layer_above_fade, bool isOrderedView = true);

  /// Answers with the current panel, unchanged, if there is one.
  static Panel ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
  /// A tap on the background closes it.
  static Panel ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
  /// The player cannot close it.
  static Panel ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
  static Panel ShowUpdateApplication();
  /// Closes the current panel. Prefer keeping the panel and calling `HideMessage`.
  static void Hide();

  Panel SetTitle(std::string message);
  Panel SetMessage(std::string message);
  /// An empty caption hides the check box. `on_toggle` replaces earlier listeners, and is not told of `def_value`.
  Panel SetToggle(std::string toggle_message, engine::Callback<bool> on_toggle = {}, bool def_value = true);
  /// A tap on the picture counts as one on the accept button, shown or not.
  Panel SetImage(engine::Picture sprite, bool isBlinking = false);
  Panel OnAccept(engine::Callback<> on_accept, bool close_on_accept = true);
  Panel OnCancel(engine::Callback<> on_cancel, bool cloase_on_cancel = true);
  Panel OnFadeClick(engine::Callback<> on_fade_click, bool close_on_click);
  Panel SetEndlessProgress(bool with_rotation = true);
  /// Closes it after that many seconds of real time; -10 and below for never.
  Panel HideMessage(float delay);

  /// False without the template.
  bool TryGetToggleValue(bool& value) const;
  /// From 0 to 1.
  void SetProgress(float percent);
  void HideProgressIndicator();
  void SetEndlessImageBlinking();

  /// It stops being the current panel at once, and is destroyed half a second later. Harmless twice.
  void HideMessage();

  void OnVisibilityChanged(bool visible) override;

 private:
  static inline engine::PerRun<Panel> current;

  static Panel Open(bool layer_above_fade, bool isOrderedView);
  static engine::Routine EndlessIndicatorAction(engine::Ref<engine::ui::Image> fillImage);

  /// Each new panel becomes the current one.
  void OnWake() override { *current = this; }
  void OnFrame() override;
  void OnPointerClick(const engine::ui::Pointer&) override { click_on_fade(); }
  void OnImageClick(const engine::ui::Pointer&);
  void OnAcceptUpdate();

  engine::Callback<> Closing();
  void Animate(std::string_view trigger);
  void StopEndlessProgress();
  void DestroySelf();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Rect> panel;
  engine::Ref<engine::ui::Text> tigle_text, warning_text, toggle_text;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Image> image, process_indicator;
  engine::Ref<engine::ui::Button> accept_button, cancel_button;

  engine::Event<> click_on_fade;
  bool is_empty_prefab = false;
  bool endless_process_enabled = false;
  float close_delay = -20;
  bool disposed = false;
};

}  // namespace Qor
