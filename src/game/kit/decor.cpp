/*
 * Moves scenery and throws test objects. `DecorAbstract` looks up its object and renderer on
 * waking, and `DecorMoveBy` and `DecorRotate` then work through that object reference in each
 * frame, so a subclass with its own `OnWake` must still call the base's. Their steps are scaled by
 * the frame's time, whereas `CloudMovement` adds a fixed step.
 */
#include "game/kit/decor.h"

#include "engine/animator/animator.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/scene/templates.h"

using namespace engine;

void CloudMovement::Describe(Fields<CloudMovement>& fields) {
  fields.Add("movementDirection", &CloudMovement::movementDirection);
  fields.Add("speed", &CloudMovement::speed);
}

void CloudMovement::OnFrame() {
  Vec3 position = GetObject().LocalPosition() + movementDirection * speed;
  // Jumps to the left limit and drops the overshoot: 1260.05 becomes -1260.
  if (position.x >= rightLimit) position.x = -rightLimit;
  GetObject().SetLocalPosition(position);
}

void GroundRotate::OnFrame() {
  constexpr float kDegreesASecond = 5;
  // The small turn stands left of the product, which makes it a turn about the world's axis;
  // `DecorRotate` has it on the right, for the object's own axes. A frame of 0.02 s adds 0.1
  // degrees.
  GetObject().SetAngles(AnglesOf(RotationOf({0, kDegreesASecond * clock::Delta(), 0}) * GetObject().Rotation()));
}

void DecorAbstract::OnWake() {
  singleTransform = &GetObject();
  singleRenderer = Get<Renderer>();
}

void DecorMoveBy::Describe(Fields<DecorMoveBy>& fields) { fields.Add("moveby", &DecorMoveBy::moveby); }

void DecorMoveBy::OnFrame() { singleTransform->MoveBy(singleTransform->Rotation() * moveby * clock::Delta()); }

void DecorRotate::Describe(Fields<DecorRotate>& fields) { fields.Add("rotation", &DecorRotate::rotation); }

void DecorRotate::OnFrame() {
  singleTransform->SetLocalAngles(AnglesOf(singleTransform->LocalRotation() * RotationOf(rotation * clock::Delta())));
}

void DecorFlyOutGUI::Describe(Fields<DecorFlyOutGUI>& fields) {
  fields.Required("animatedObject", &DecorFlyOutGUI::animatedObject);
  fields.Operation("FlyOutEnded", &DecorFlyOutGUI::FlyOutEnded);
}

void DecorFlyOutGUI::FlyOutEnded() {
  Animator& animator = *animatedObject->Get<Animator>();
  animator.SetEnabled(false);  // rewinds it
  animator.SetEnabled(true);
  GetObject().DestroyAfter(2);
}

void FXBlock::Describe(Fields<FXBlock>& fields) { fields.Add("particlePrefabs", &FXBlock::particlePrefabs); }

void Spawn::Describe(Fields<Spawn>& fields) {
  fields.Add("objectToSpawn", &Spawn::objectToSpawn);
  fields.Add("spawnPoint", &Spawn::spawnPoint);
  fields.Add("spawnKey", &Spawn::spawnKey);
}

void Spawn::OnFrame() {
  if (!objectToSpawn || !spawnPoint || !input::WentDown(spawnKey)) return;
  const Ref<Object> copy = Instantiate(objectToSpawn, spawnPoint->Position());
  copy->SetAngle(0);
  // Whole-number ranges leave out their upper end, as `Extensions::DrawIndex` relies on, so the
  // push is -1000 to 900 sideways and 500 to 1400 in y, in steps of 100.
  copy->Get<Projectile>()->Push(Vec3{chance::Range(-10, 10), chance::Range(5, 15), chance::Range(-10, 10)} * 100.f);
  copy->DestroyAfter(10);
}
