/*
 * Runs a pile of boulders that burst at a touch. Init hands the pile to its rocks and makes them
 * pressable. A press shows the burst, hides the rock and reports to the pile, which lets all its
 * rocks fall on the first report and asks for the next pile once the count reaches their number.
 * Init has to come before a press, since OnPress uses the pile unchecked.
 */
#include "game/flight/finales/explosion_rock.h"

#include <utility>

#include "engine/core/chance.h"
#include "engine/tween/tween.h"
#include "game/flight/finales/landslide_finale.h"

using namespace engine;

namespace Skyvarro::QorStudio {

void ExplosionRock::Describe(Fields<ExplosionRock>& fields) {
  fields.Required("m_ExplosionParticle", &ExplosionRock::m_ExplosionParticle);
}

void ExplosionRock::OnWake() {
  m_Rigidbody = Get<Body>();
  m_Collider = Get<Collider>();
  m_SpriteRenderer = Get<Sprite>();
}

void ExplosionRock::Init(ExplosionRockPile& pile) {
  m_Pile = &pile;
  m_Collider->SetEnabled(true);
}

void ExplosionRock::OnPress() {
  constexpr float kSecondsInTheWay = 1;
  const auto some_turn = [] { return static_cast<float>(chance::Range(0, 180)); };
  Object& burst = m_ExplosionParticle->GetObject();
  burst.SetLocalAngles(burst.LocalAngles() + Vec3{some_turn(), some_turn(), some_turn()});
  m_ExplosionParticle->Play();
  m_SpriteRenderer->SetEnabled(false);
  // A burst rock that could still be pressed would be counted twice.
  m_Collider->SetEnabled(false);
  m_Pile->EnableRigidbody();
  m_Pile->SetExplosionsCount(m_Pile->explosionsCount() + 1);
  tween::AfterRealTime(kSecondsInTheWay, {this, [this] { MiniGameLandslideExtinguish::DisableRock(m_Collider); }});
}

void ExplosionRockPile::Describe(Fields<ExplosionRockPile>& fields) {
  fields.Required("m_ExplosionRocks", &ExplosionRockPile::m_ExplosionRocks);
}

void ExplosionRockPile::Init() {
  for (const Ref<ExplosionRock>& rock : m_ExplosionRocks) rock->Init(*this);
}

void ExplosionRockPile::EnableRigidbody() {
  // The exchange returns the old value, so only the first burst gets past this line.
  if (std::exchange(m_IsRigidbodyEnabled, true)) return;
  for (const Ref<ExplosionRock>& rock : m_ExplosionRocks) rock->LetFall();
}

void ExplosionRockPile::DisableRocks() {
  for (const Ref<ExplosionRock>& rock : m_ExplosionRocks) rock->GetObject().SetActive(false);
}

void ExplosionRockPile::SetExplosionsCount(int count) {
  m_ExplosionsCount = count;
  // With three rocks, counts 1 and 2 change nothing and 3 moves on.
  if (count >= std::ssize(m_ExplosionRocks)) MiniGameLandslideExtinguish::NextPile();
}

}  // namespace Skyvarro::QorStudio
