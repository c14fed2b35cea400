/*
 * Sends scenery round again when it enters a collider: the tag picks the piece, and its
 * `Reposition` decides where it goes.
 */
#include "game/kit/looper_3d.h"

#include "game/kit/get_screen.h"

using namespace engine;

void LoopObject3D::Reposition() {
  GetObject().SetX(GetScreen::right() + 2);
  GetObject().MoveToLast();
}

void LoopObject3DSprite::Reposition() {
  Object& tile = GetObject();
  const Vec2 size = spriteRenderer->LocalBounds().Size();
  const Matrix& to_world = tile.WorldMatrix();
  // The tile's extent along world z: one 4 wide and 10 high, laid flat along z, gives 10.
  const float depth = std::abs(to_world[0].z * size.x) + std::abs(to_world[1].z * size.y);
  tile.SetZ(tile.Parent()->Children().back()->Position().z + depth);
  tile.MoveToLast();
}

void Looper3D::OnOverlapBegin(Collider& other) {
  if (other.Tag() == "LoopObject" || other.Tag() == "Obstacle") other.Get<LoopObject3D>()->Reposition();
}
