/*
 * Recycles whatever reaches the trigger, going by the collider's tag: a decoration repositions
 * itself, while a segment is handed back and another one laid. Tiles depend on child order, as the
 * last child is taken for the right end of the row.
 */
#include "game/flight/terrain/looper.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/flight/terrain/cell_manager.h"
#include "game/kit/get_screen.h"

namespace QorStudio {

void Looper::OnOverlapBegin(engine::Collider& other) {
  engine::log::Info("{}", other.Name());
  if (other.Tag() == "LoopObject" || other.Tag() == "Obstacle") {
    other.Get<LoopObject>()->Reposition();
  } else if (other.Tag() == "Cell") {
    CellManager::DisableCell(*other.Get<Cell>());
    CellManager::EnableRandomCell();
  }
}

void LoopObject::Reposition() { JoinRowAt(::GetScreen::right() + 2); }

void LoopObject::JoinRowAt(float x) {
  GetObject().SetX(x);
  GetObject().MoveToLast();
}

void LoopObjectSprite::OnWake() { m_SpriteRenderer = Get<engine::Sprite>(); }

void LoopObjectSprite::Reposition() {
  const auto row = GetObject().Parent();
  // With the last tile at 30 and a width of 12, this one goes to 42 and becomes the last child.
  JoinRowAt(row->Child(row->ChildCount() - 1)->Position().x + m_SpriteRenderer->Bounds().Size().x);
}

}  // namespace QorStudio
