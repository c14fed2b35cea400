#pragma once

#include <vector>

#include "framework/core/agent_object.h"

namespace engine::ui {
class Graphic;
class Group;
}  // namespace engine::ui

namespace Qor {

/// Whoever implements this is also an `engine::Tracked`, and hears nothing once destroyed.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;

  virtual void OnScreenBeganToGetDark() = 0;
  /// Not for a fade that another one has interrupted.
  virtual void OnScreenBecameFullyVisible() = 0;

  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

/// The overlay that covers the screen, and takes all touches, during transitions. Its children are the loading UI.
/// Without its template, fades end at once but still make their calls.
class ServiceFade final : public AgentObject<ServiceFade> {
 public:
  using Receiver = engine::Ref<IFadeCallbackReceiver>;

  /// Takes `duration` real seconds wherever it starts, and is empty if it is over on return. A fade under way ends
  /// first, and calls back. `kClear` means the overlay's own colour.
  static engine::Routine FadeScreen(float target_alpha, float duration, engine::Callback<> callback = {},
                                    engine::Color background_color = engine::kClear);
  static void SceneTransition(bool open, engine::Callback<> callback, float fade_time);
  /// Neither switches the overlay on or off nor tells the receivers.
  static void SetAlpha(float target_alpha);
  /// Stops the fade under way where it is, and calls its callback.
  static void FinishJob();

  static void ShowLoadingUI() { SetLoadingUI(true); }
  static void HideLoadingUI() { SetLoadingUI(false); }

  /// The overlay is switched on.
  static bool IsShown() { return agent && agent->GetObject().IsActive(); }

  /// Receivers are called in the order of adding. The list does not own them.
  static void AddReceiver(Receiver receiver);
  static void RemoveReceiver(Receiver receiver);

  template <class T>
  static void RemoveReceiver() {
    std::erase_if(Receivers(), [](const Receiver& receiver) { return bool{receiver.As<T>()}; });
  }

  template <class T>
  static engine::Ref<T> FindReceiver() {
    for (const Receiver& receiver : Receivers()) {
      if (const auto found = receiver.As<T>()) return found;
    }
    return {};
  }

  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

 private:
  struct FadeJob {
    engine::Routine job;
    engine::Callback<> callback;
  };

  static std::vector<Receiver>& Receivers();
  static void SetLoadingUI(bool shown);

  void OnAgentWake() override;
  engine::Routine StartJob(float alpha, float duration, engine::Callback<> callback);
  engine::Routine Fade(float alpha, float multiplier);
  void Arrive(float alpha, const engine::Callback<>& callback);

  FadeJob fadeJob;
  engine::Ref<engine::ui::Group> fade_group;
  std::vector<engine::Ref<engine::Object>> children;
  engine::Ref<engine::ui::Graphic> background;
  engine::Color default_color;
};

}  // namespace Qor
