/*
 * Holds one daylight colour for the whole run and spreads it to sprites, rigs and images.
 * GlobalColor eases the colour a little on each physics step and raises an event when it has
 * moved; each enabled ColorObject copies the value into its neighbour component. The black veil
 * uses the same easing on its own sprite, apart from the shared colour.
 */
#include "game/flight/sky/tint.h"

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace QorStudio {
namespace {

using engine::Color;

struct Daylight {
  Color color;
  engine::Event<Color> on_changed;
};
engine::PerRun<Daylight> daylight;

/// One physics step of the way. False when it has arrived, as near as the eye can tell.
bool Approach(Color& color, Color target) {
  if (engine::tween::Distance(color, target) < 1e-5f) return false;
  // Each step covers a share of what is left, so the change slows as it nears the target: with
  // steps of 0.02 s, about 36% of the gap remains after one second.
  color = engine::Mix(color, target, engine::clock::Delta());
  return true;
}

}  // namespace

void GlobalColor::Describe(engine::Fields<GlobalColor>& fields) {
  fields.Add("m_TargetColor", &GlobalColor::m_TargetColor);
  fields.Operation("SetColor", &GlobalColor::SetColor);
}

Color GlobalColor::currentColor() { return daylight->color; }

engine::Event<Color>& GlobalColor::OnColorChanged() { return daylight->on_changed; }

void GlobalColor::OnPhysicsStep() {
  if (Approach(daylight->color, m_TargetColor)) OnColorChanged()(currentColor());
}

void ColorObject::OnEnable() {
  Listen(GlobalColor::OnColorChanged(), {this, &ColorObject::SetColor});
  // The event is silent while the colour is at rest, so an object enabled then would keep its old
  // colour without this.
  SetColor(GlobalColor::currentColor());
}

Color& SpriteRendererColorObject::Target() const { return Get<engine::Sprite>()->color; }

Color& SkeletonAnimationColorObject::Target() const { return Get<engine::Rig>()->color; }

Color& ImageColorObject::Target() const { return Get<engine::ui::Image>()->color; }

void SpriteRendererAlphaColorObject::OnWake() {
  m_SpriteRenderer = Get<engine::Sprite>();
  m_SpriteRenderer->color = engine::kClear;
}

void SpriteRendererAlphaColorObject::OnPhysicsStep() { Approach(m_SpriteRenderer->color, m_TargetColor); }

}  // namespace QorStudio
