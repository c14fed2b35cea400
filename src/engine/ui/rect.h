#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// A box that hangs in the rectangle of its object's parent. The object's position is the box's pivot.
///
/// Moving the object in any way changes the anchored position, and the other way round. Every change reaches the
/// children at once, so all measures hold from loading on, also in templates and on inactive objects.
/// Under a new parent, `Keep::Local` keeps the anchored position.
class Rect final : public Component {
 public:
  static void Describe(Fields<Rect>& fields);

  /// A new object with a rectangle of 100 by 100 in the middle of `parent`.
  static Ref<Rect> Create(std::string name, Ref<Object> parent = {});
  /// The object's rectangle; it gets one if it has none.
  static Ref<Rect> Of(Object& object);

  /// Shares of the parent's rectangle. Where `min` and `max` differ, it stretches with the parent.
  const Box& Anchors() const { return anchoring_.anchors; }
  /// These keep the anchored position and the own size, so the box moves.
  void SetAnchors(const Box& anchors);
  void SetAnchors(Vec2 min, Vec2 max) { SetAnchors({min, max}); }

  /// A share of its size, from the bottom left corner.
  Vec2 Pivot() const { return pivot_.share; }
  void SetPivot(Vec2 pivot);

  /// From the point between the anchors that the pivot picks, to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// What it has beyond the span of its anchors: all of its size, unless it stretches.
  Vec2 OwnSize() const { return own_size_.value_or(Vec2{}); }
  void SetOwnSize(Vec2 size);

  Vec2 Size() const { return size_; }
  /// Whatever the anchors.
  void SetSize(Vec2 size);
  /// Covers the parent exactly.
  void Fill();

  /// In the object's own space.
  Box LocalBox() const { return {-Pivot() * size_, (1.f - Pivot()) * size_}; }
  /// The upright box round its corners.
  Box WorldBox() const;

  /// Where the ray through that pixel meets its plane, as its canvas is seen: in the world, or in the object's space.
  /// These three need a canvas above it.
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 ScreenToLocal(Vec2 pixel) const { return Vec2(GetObject().ToLocal(ScreenToWorld(pixel))); }
  Vec2 LocalToScreen(Vec2 point) const;

  /// `Size` has changed, and the children have followed.
  Event<> on_resize;

 private:
  struct Anchoring {
    Box anchors{Vec2{0.5f}, Vec2{0.5f}};
    /// Where the anchored position is measured from, in the parent's space. It goes along with a copy's position.
    Vec2 origin;
  };
  struct Spot {
    Vec2 share{0.5f};
  };
  friend struct Codec<Anchoring>;
  friend struct Codec<Spot>;

  void OnLoaded() override;
  void OnParentChanged(Keep keep) override;

  Vec2 DefaultSize() const;
  Box AnchorBox() const;
  Vec2 Origin() const;
  void Place(Vec2 anchored_position);

  Anchoring anchoring_;
  Spot pivot_;
  std::optional<Vec2> own_size_;

  bool loaded_ = false;
  Vec2 size_;
  Vec2 position_;  // as last set, to be read back without rounding
};

/// A component that needs a rectangle. Its object gets one if it has none.
class Element : public Component {
 public:
  static void Describe(Fields<Element>& fields) { fields.WakeFirst(); }

  Rect& GetRect() const { return *rect_; }

  /// The size for a rectangle that is given none.
  virtual std::optional<Vec2> NaturalSize() const { return std::nullopt; }

 protected:
  void OnLoaded() override { rect_ = Rect::Of(GetObject()); }

 private:
  Ref<Rect> rect_;
};

}  // namespace engine::ui
