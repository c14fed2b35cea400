/*
 * Decides at which exits from two game scenes the rating scene is offered, by a count kept in the
 * preferences.
 */
#include "game/shell/rate_me_offer.h"

#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "game/shell/scenes.h"

namespace RateMePlugin {

using engine::NameOf;
using Qor::Scenes;

RateMeOffer::RateMeOffer() : rate_me_after_end{NameOf(Scenes::game), NameOf(Scenes::GameFloodExtinguish)} {}

std::string RateMeOffer::OfferScene() const { return NameOf(Scenes::RateMeScene); }

bool RateMeOffer::CanBeShown(const std::string& current_scene) const {
  constexpr std::string_view kExits = "ViewRateMe";
  // A refusal by the base returns before the count, so it uses up no turn.
  if (!RataMeBaseOffer::CanBeShown(current_scene)) return false;
  // The count includes this exit: with 4 stored it becomes 5 and the offer shows, with 5 stored it
  // becomes 6 and it does not.
  const int exits = engine::AddClamped(engine::Prefs::GetInt(kExits), 1);
  engine::Prefs::SetInt(kExits, exits);
  engine::Prefs::Save();
  return exits == 1 || exits == 5;
}

}  // namespace RateMePlugin
