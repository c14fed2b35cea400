/*
 * Places the ring over a point of the world and animates its scale and its fill as two separate
 * tweens, so that Hide can shrink it without touching the fill.
 */
#include "game/firebrigade/fire/ramka_script.h"

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"

using namespace engine;

void RamkaScript::Describe(Fields<RamkaScript>& fields) { fields.Required("polosa", &RamkaScript::polosa); }

void RamkaScript::PlaceOver(ui::Rect& element, Vec3 point, const Camera& camera, const ui::Rect& canvas) {
  // A viewport runs from 0 to 1, so its middle becomes 0: on a canvas of 800 by 600, (0.75, 0.5)
  // gives (200, 0).
  element.SetAnchoredPosition((Vec2(camera.WorldToViewport(point)) - 0.5f) * canvas.Size());
}

void RamkaScript::Show(const Object& trf, Vec3 scale, const Camera& mainCamera, const ui::Rect& canvasRectTransform,
                       float value) {
  GetObject().MoveToFirst();
  ScaleTo({-scale.x, scale.y, scale.z});
  twnHelp.Kill();
  // With 0.25 of the fire left the fill goes to 0.75.
  twnHelp = tween::FillTo(polosa, 1 - value, 0.1f);
  PlaceOver(*ui::Rect::Of(GetObject()), trf.Position(), mainCamera, canvasRectTransform);
}

void RamkaScript::Hide() {
  GetObject().MoveToFirst();
  ScaleTo({});
}

void RamkaScript::Delete() {
  twnHelp.Kill();
  // The object is destroyed when this tween completes, so a later Show or Hide must not replace it
  // through ScaleTo.
  ScaleTo({}).OnComplete(this, [this] { GetObject().Destroy(); });
}

Tween RamkaScript::ScaleTo(Vec3 scale) {
  twn.Kill();
  return twn = tween::ScaleTo(this, scale, 1);
}

void RamkaScript::OnDisable() {
  twn.Kill();
  twnHelp.Kill();
  GetObject().SetLocalScale(0);  // or the next fire would begin with it half shown
}
