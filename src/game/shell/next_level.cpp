#include "game/shell/next_level.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "engine/ui/control.h"
#include "services/audio/audio_controller.h"

using namespace engine;

void NextLevel::Describe(Fields<NextLevel>& fields) {
  fields.Required("m_Container", &NextLevel::m_Container);
  fields.Required("m_Content", &NextLevel::m_Content);
  fields.Required("m_NextButton", &NextLevel::m_NextButton);
}

void NextLevel::Show(Callback<> callback) { instance->Open(std::move(callback)); }

bool NextLevel::IsOpen() { return instance && instance->m_Container->IsActive(); }

/// A pause that ends behind the popup would start time again.
void NextLevel::OnFrame() {
  if (m_Container->IsActive()) clock::SetScale(0);
}

/// A timer can open it while the scene is already fading out, and then nobody will tap its button.
void NextLevel::OnDestroy() {
  if (m_Container->IsSwitchedOn()) clock::SetScale(1);
}

void NextLevel::Open(Callback<> callback) {
  Qor::AudioController::PlaySound("victory");
  m_NextButton->SetInteractable(false);
  clock::SetScale(0);

  m_Container->SetActive(true);
  m_Content->SetLocalScale(0.8f);
  tween::ScaleTo(m_Content, 1, 0.5f).Ease(Ease::OutBack).InRealTime().OnComplete(this, [this] {
    m_NextButton->SetInteractable(true);
  });

  const auto go_on = [this, callback] {
    callback();
    clock::SetScale(1);
    m_Container->SetActive(false);
  };
  m_NextButton->on_click.Clear();
  m_NextButton->on_click += {this, go_on};
}
