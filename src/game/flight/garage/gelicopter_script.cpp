/*
 * Shows and hides a card's Play button by its scale. The start of any scroll drops it to zero
 * through the event, and ViewButtonPlay, called from outside, grows it back after a pause.
 */
#include "game/flight/garage/gelicopter_script.h"

#include "engine/rig/rig.h"
#include "engine/tween/placement.h"
#include "engine/ui/image.h"
#include "game/flight/garage/events_manager.h"

namespace AirGarage {

void GelicopterScript::Describe(engine::Fields<GelicopterScript>& fields) {
  fields.Required("m_ButtonPlay", &GelicopterScript::m_ButtonPlay);
  fields.Add("m_GelicopterIndex", &GelicopterScript::m_GelicopterIndex);
  fields.Add("m_GelicopterColor", &GelicopterScript::m_GelicopterColor);
  fields.Add("m_TimeForViewButton", &GelicopterScript::m_TimeForViewButton);
}

void GelicopterScript::OnEnable() { Listen(EventsManager::OnStartScroll(), {this, &GelicopterScript::HideButtonPlay}); }

void GelicopterScript::OnFirstFrame() {
  // The rig is an optional field, so a card may come without one.
  if (m_GelicopterColor) m_GelicopterColor->SetAttachment("Heroe", "");
}

void GelicopterScript::ViewButtonPlay() {
  // The pause comes first and the growth takes half as long: with the default 0.05, the button
  // waits 0.05 seconds and then grows for 0.025.
  const auto grow = [this] { engine::tween::ScaleTo(m_ButtonPlay, 1, m_TimeForViewButton / 2); };
  engine::tween::AfterRealTime(m_TimeForViewButton, {this, grow});
}

void GelicopterScript::HideButtonPlay() { m_ButtonPlay->GetObject().SetLocalScale(0); }

}  // namespace AirGarage
