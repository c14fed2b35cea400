/*
 * Paints a canvas's tree and searches it for the touched object, in opposite orders. Painting does
 * an object's graphics first and then its children from first to last; the search tries the
 * children from last to first and then the object, so what is drawn on top is hit first. On the
 * way down, painting gathers tint and press scaling in a Look, copied for each object so that
 * siblings do not affect each other.
 */
#include "engine/ui/canvas_tree.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

template <class T>
const T* Running(const Object& object) {
  const T* component = object.Get<T>().Get();
  return component && component->IsRunning() ? component : nullptr;
}

template <class Visit>
void ForEachGraphic(const Object& object, Visit visit) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->IsRunning()) visit(*graphic);
  }
}

bool SharesCanvas(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

/// What the groups and controls at and above an object do to its graphics.
struct Look {
  static Look Above(const Object& object) {
    // Climbs to the root and applies the ancestors from there downwards. The object itself is left
    // out, because Paint enters it.
    const Ref<Object> parent = object.Parent();
    return parent ? Above(*parent).Entering(*parent) : Look{};
  }

  Look Entering(const Object& object) const {
    Look look = *this;
    // Nested groups multiply: 0.5 within 0.5 gives 0.25.
    if (const Group* group = Running<Group>(object)) look.tint.a *= Clamp01(group->alpha);
    if (const Control* control = Running<Control>(object)) look.Add(*control);
    return look;
  }

  void Add(const Control& control) {
    if (control.TintsFaceOnly()) {
      // The face is only remembered here, and TintOf compares addresses to find it. A control
      // further down with a face of its own replaces both values.
      face = control.Face().Get();
      face_tint = control.Tint();
    } else {
      tint = tint * control.Tint();
    }
    if (control.DrawnScale() == 1) return;
    const Vec3 center = control.GetObject().ToWorld({control.GetRect().LocalBox().Center(), 0});
    // Scales about the control's centre: with the centre at 100 and a scale of 0.92, a point at
    // 150 is drawn at 146. Each glm call multiplies on the right, so an inner control's dip takes
    // effect before those of the controls around it.
    dip = glm::translate(glm::scale(glm::translate(dip, center), Vec3{control.DrawnScale()}), -center);
  }

  Color TintOf(const Graphic& graphic) const { return graphic.color * (&graphic == face ? tint * face_tint : tint); }

  Color tint;
  Matrix dip{1};
  const Graphic* face = nullptr;
  Color face_tint;
};

void PushMask(const Mask& mask, Painter& painter) {
  // A shaped mask without an image falls back to its rectangle. Either push is undone by the one
  // PopClip in Paint.
  const Ref<Image> image = mask.shaped ? mask.Get<Image>() : nullptr;
  image ? painter.PushMask(image->picture, image->PictureBox()) : painter.PushClip(mask.GetRect().LocalBox());
}

void Paint(const Object& object, const Look& above, Painter& painter) {
  const Look look = above.Entering(object);
  // Alpha is only ever multiplied on the way down, so nothing below could show again.
  if (look.tint.a <= 0) return;
  const Matrix transform = look.dip * object.WorldMatrix();
  ForEachGraphic(object, [&](const Graphic& graphic) {
    // Set anew for each graphic, since the one before may have changed them while drawing.
    painter.SetTransform(transform);
    painter.SetBlend(Blend::Normal);
    graphic.Draw(painter, look.TintOf(graphic));
  });
  if (object.ChildCount() == 0) return;

  const Mask* mask = Running<Mask>(object);
  if (mask) {
    // The mask is pushed after the object's own graphics, which therefore stay uncut. The
    // transform is set again because there may have been no graphic to set it.
    painter.SetTransform(transform);
    PushMask(*mask, painter);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Object& child = *object.Child(i); SharesCanvas(child)) Paint(child, look, painter);
  }
  if (mask) painter.PopClip();
}

bool LetsTouchesThrough(const Object& object) {
  const Group* group = Running<Group>(object);
  return group && !group->touchable;
}

bool Covers(const Element& element, Vec2 pixel) {
  const Vec3 scale = element.GetObject().Scale();
  const Rect& rect = element.GetRect();
  // An object flattened to 0 covers nothing; its transform could not be inverted to take the pixel
  // back.
  return scale.x != 0 && scale.y != 0 && rect.LocalBox().Contains(rect.ScreenToLocal(pixel));
}

Ref<Object> Find(Object& object, Vec2 pixel) {
  if (LetsTouchesThrough(object)) return {};
  if (const Mask* mask = Running<Mask>(object); mask && !Covers(*mask, pixel)) return {};
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    Object& child = *object.Child(i);
    if (const Ref<Object> hit = SharesCanvas(child) ? Find(child, pixel) : nullptr) return hit;
  }
  bool covered = false;
  ForEachGraphic(object, [&](const Graphic& graphic) { covered |= graphic.touchable && Covers(graphic, pixel); });
  return covered ? &object : nullptr;
}

}  // namespace

void PaintTree(const Canvas& canvas, Painter& painter) {
  Paint(canvas.GetObject(), Look::Above(canvas.GetObject()), painter);
}

Ref<Object> FindInTree(const Canvas& canvas, Vec2 pixel) {
  // Find starts at the canvas itself, so groups further up must be asked here.
  for (Ref<Object> above = canvas.GetObject().Parent(); above; above = above->Parent()) {
    if (LetsTouchesThrough(*above)) return {};
  }
  return Find(canvas.GetObject(), pixel);
}

}  // namespace engine::ui
