#pragma once

#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

/// The one-button popup between the stages of a game. A scene gets one from the template "shell/next-level".
class NextLevel final : public engine::Component {
 public:
  static inline engine::StaticRef<NextLevel> instance;

  static void Describe(engine::Fields<NextLevel>& fields);

  /// Stops game time until its button is tapped, which calls `callback` first. A second call replaces the callback.
  static void Show(engine::Callback<> callback);
  /// Game time stands still while this holds.
  static bool IsOpen();

 private:
  void OnWake() override { instance.Claim(this); }
  void OnFrame() override;
  void OnDestroy() override;

  void Open(engine::Callback<> callback);

  engine::Ref<engine::Object> m_Container;
  /// The part that scales in.
  engine::Ref<engine::Object> m_Content;
  engine::Ref<engine::ui::Button> m_NextButton;
};
