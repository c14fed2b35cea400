/*
 * Lays a pipe when a panel button is pressed, lets the button be dragged about and put back, and
 * points a finger at the right button after a pause. Presses and drag ends fire one shared event;
 * each button subscribes to it in Init, so all of them drop their hints and count afresh. A drag
 * is marked by the grid's DraggingPipe together with activeButton, and PutBack clears the mark.
 */
#include "game/flight/puzzles/pipes/pipe_panel_button.h"

#include "engine/input/input.h"
#include "framework/core/next_frame_call.h"
#include "game/kit/finger_manager.h"

namespace QorStudio {
namespace {

using engine::Ref;
using Qor_Tutorials::FingerAnimations;

constexpr float kFingerScale = 0.5f;

engine::PerRun<engine::Event<>> pipe_pressed;

}  // namespace

void PipePanelButton::Describe(engine::Fields<PipePanelButton>& fields) {
  fields.Operation("OnPointerDown", &PipePanelButton::OnPointerDown);
}

engine::Event<>& PipePanelButton::OnPipePressed() { return *pipe_pressed; }

void PipePanelButton::Init(const Pipe& pipe, Ref<PipeGrid> grid) {
  type_ = pipe.type;
  m_Grid = grid;
  Get<engine::ui::Image>()->picture = pipe.sprite;
  // The hint check reads the grid's selected cell, whose index starts at -1 and would make the
  // lookup throw, so the first check waits a frame.
  Qor::NextFrameCall::Add({this, &PipePanelButton::RestartHelper});
  OnPipePressed() += {this, &PipePanelButton::RestartHelper};
}

void PipePanelButton::OnPointerDown() {
  // The pipe is tried first, so the hints that restart on the event are judged by the cell
  // selected after it.
  m_Grid->TryPlacePipe(type_);
  OnPipePressed()();
}

void PipePanelButton::OnDragStart(const engine::ui::Pointer&) {
  if (m_Grid->IsDragging()) return;
  HideHelper();
  m_Grid->DraggingPipe = type_;
  *activeButton = this;

  engine::Object& button = GetObject();
  m_DragBeginPosition = button.LocalPosition();
  m_DragBeginParent = button.Parent();
  m_DragBeginSiblingIndex = button.SiblingIndex();
  // The old place is stored before this climb to the topmost ancestor, because the new parent
  // changes it.
  Ref<engine::Object> root = m_DragBeginParent;
  while (root->Parent()) root = root->Parent();
  button.SetParent(root);
}

void PipePanelButton::OnDrag(const engine::ui::Pointer&) {
  if (IsDragged()) GetObject().SetPosition(m_Grid->canvas()->GetRect().ScreenToWorld(engine::input::PointerPosition()));
}

void PipePanelButton::OnDragEnd(const engine::ui::Pointer&) {
  // After Reset has put the button back, the late end of the drag stops here and fires no event.
  if (!IsDragged()) return;
  PutBack();
  OnPipePressed()();
}

void PipePanelButton::Reset() {
  if (const engine::Ref<PipePanelButton> button = *activeButton; button && button->IsDragged()) button->PutBack();
}

void PipePanelButton::PutBack() {
  engine::Object& button = GetObject();
  // The parent comes first, since the sibling index and local position are relative to it.
  button.SetParent(m_DragBeginParent);
  button.SetSiblingIndex(m_DragBeginSiblingIndex);
  button.SetLocalPosition(m_DragBeginPosition);
  m_Grid->DraggingPipe.reset();
}

void PipePanelButton::RestartHelper() {
  HideHelper();
  ShowHelperDelayed();
}

void PipePanelButton::ShowHelperDelayed(float delay) {
  if (m_Grid->CheckPipeType(type_)) helper = engine::tween::AfterRealTime(delay, {this, &PipePanelButton::ShowHelper});
}

void PipePanelButton::ShowHelper() {
  finger = FingerManager::GetAvaliableFinger();
  finger->GetObject().SetPosition(GetObject().Position());
  finger->GetObject().SetLocalScale(kFingerScale);
  finger->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
  finger->Show();
}

void PipePanelButton::HideHelper() {
  helper.Kill();
  if (finger) finger->Hide();
}

}  // namespace QorStudio
