/*
 * Opens and closes a window by scaling its container between 0 and 1, while a separate panel
 * object is switched on before the growth and off after the shrinking. m_IsOpened guards both
 * ways: Show does nothing on an open window and Close nothing on a closed one. The flag falls in
 * OnClosed, when the shrinking tween completes, so a Show that comes during the shrinking is
 * dropped.
 */
#include "game/shell/popup_window.h"

#include "engine/tween/placement.h"
#include "engine/ui/control.h"

using namespace engine;

void PopupWindow::Describe(Fields<PopupWindow>& fields) {
  fields.Required("m_Panel", &PopupWindow::m_Panel);
  fields.Required("m_Container", &PopupWindow::m_Container);
  fields.Add("m_Background", &PopupWindow::m_Background);
  fields.Add("m_CloseButton", &PopupWindow::m_CloseButton);
  fields.Add("m_Pause", &PopupWindow::m_Pause);
  fields.Add("m_DisableOnClick", &PopupWindow::m_DisableOnClick);
  fields.Add("m_Ease", &PopupWindow::m_Ease);
  fields.Add("m_Duration", &PopupWindow::m_Duration);
  fields.Add("m_IsOpened", &PopupWindow::m_IsOpened);
  fields.Operation("Show", &PopupWindow::Show);
  fields.Operation("Close", &PopupWindow::Close);
}

void PopupWindow::OnWake() {
  if (!m_DisableOnClick) return;
  m_Background->GetOrAdd<ui::Trigger>()->on_click += {this, [this](const ui::Pointer&) { Close(); }};
}

void PopupWindow::OnEnable() {
  if (m_CloseButton) Listen(m_CloseButton, &ui::Button::on_click, {this, &PopupWindow::Close});
}

void PopupWindow::Show() {
  if (m_IsOpened) return;
  m_IsOpened = true;
  m_Panel->SetActive(true);
  // Starts from nothing, so that the tween grows the container over the whole range, whatever
  // scale it was left at.
  m_Container->SetLocalScale(0);
  tween::ScaleTo(m_Container, 1, m_Duration).Ease(m_Ease).InRealTime();
}

void PopupWindow::Close() {
  if (!m_IsOpened) return;
  // The panel stays active until the tween completes, or the shrinking would not be seen.
  tween::ScaleTo(m_Container, 0, m_Duration).Ease(m_Ease).InRealTime().OnComplete(this, &PopupWindow::OnClosed);
}

void PopupWindow::OnClosed() {
  m_IsOpened = false;
  m_Panel->SetActive(false);
}

void WonPopupWindow::Describe(Fields<WonPopupWindow>& fields) {
  fields.Inherit<PopupWindow>();
  fields.Add("m_MenuButton", &WonPopupWindow::m_MenuButton);
  fields.Add("m_NextButton", &WonPopupWindow::m_NextButton);
  fields.Add("m_ReplayButton", &WonPopupWindow::m_ReplayButton);
}

void WonPopupWindow::OnWake() {
  // The base hooks up the tap on the background, which this override would otherwise skip.
  PopupWindow::OnWake();
  instance.Claim(this);
}
