#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/rect.h"

namespace engine::ui {

/// Lines up the rectangles of its children that are switched on, and takes over their anchors.
///
/// It does so on being enabled, and late in any frame in which they, their order or a size has changed. In between,
/// others may move them. Code that adds one sets it up before giving it children.
class Stack : public Element {
 public:
  static void Describe(Fields<Stack>& fields);

  /// Now, whether or not anything has changed.
  void Arrange();

  float spacing = 0;
  /// Left, bottom, right, top.
  Vec4 padding;
  /// The children share all the room equally. Otherwise they keep their sizes.
  bool stretch = true;
  /// Its own length becomes that of the children, which keep theirs.
  bool fit = false;
  /// Where the children go when they leave room.
  TextAlign align = TextAlign::Center;

 protected:
  explicit Stack(int axis) : axis_(axis) {}

 private:
  /// All that an arrangement depends on.
  struct Layout {
    Vec2 room;
    std::tuple<float, Vec4, bool, bool, TextAlign> settings;
    std::vector<std::pair<Ref<Rect>, Vec2>> children;

    bool operator==(const Layout&) const = default;
  };

  void OnEnable() override;

  void Survey(Layout& layout) const;
  void ArrangeIfChanged();
  static void Put(Rect& child, Vec2 corner, Vec2 size);

  int axis_;
  Layout present_, arranged_;
};

/// From left to right.
class Row final : public Stack {
 public:
  Row() : Stack(0) {}
};

/// From top to bottom.
class Column final : public Stack {
 public:
  Column() : Stack(1) {}
};

}  // namespace engine::ui
