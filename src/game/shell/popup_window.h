#pragma once

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine::ui {
class Button;
}

/// The base of windows that scale in and out, in real time. One counts as open until it has shrunk away.
class PopupWindow : public engine::Component {
 public:
  static void Describe(engine::Fields<PopupWindow>& fields);

  virtual void Show();
  virtual void Close();

  engine::Ref<engine::Object> container() const { return m_Container; }
  bool disableOnClick() const { return m_DisableOnClick; }
  bool isOpened() const { return m_IsOpened; }

 protected:
  PopupWindow() = default;

  void OnWake() override;
  void OnEnable() override;

  /// Shown and hidden.
  engine::Ref<engine::Object> m_Panel;
  /// Scaled.
  engine::Ref<engine::Object> m_Container;
  engine::Ref<engine::Object> m_Background;
  engine::Ref<engine::ui::Button> m_CloseButton;
  /// For subclasses; the window itself pauses nothing.
  bool m_Pause = false;
  /// A tap on the background closes it.
  bool m_DisableOnClick = true;
  engine::Ease m_Ease = engine::Ease::InCubic;
  float m_Duration = 0.2f;
  bool m_IsOpened = false;

 private:
  void OnClosed();
};

/// A window whose three buttons do what the scene binds to them.
/// No shipped scene places it.
class WonPopupWindow final : public PopupWindow {
 public:
  static inline engine::StaticRef<WonPopupWindow> instance;

  static void Describe(engine::Fields<WonPopupWindow>& fields);

 private:
  void OnWake() override;

  engine::Ref<engine::ui::Button> m_MenuButton, m_NextButton, m_ReplayButton;
};
