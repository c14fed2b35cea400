#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// One of the project's `sorting_layers`; "Default" unless set. In files: its name.
class SortingLayer {
 public:
  SortingLayer() = default;
  /// An unknown name is logged as a warning and gives "Default".
  explicit SortingLayer(std::string_view name);
  static std::optional<SortingLayer> Find(std::string_view name);

  const std::string& Name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  int above_default_ = 0;
};

template <>
struct Codec<SortingLayer> {
  static void Read(const Node& node, SortingLayer& layer, Reader&);
};

/// Base of all that is drawn. Each camera draws those that are running and that it sees, by sorting layer, then order,
/// then far to near, then oldest first. A subclass is free to override any hook, and calls
/// `fields.Inherit<Renderer>()`.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);
  /// Running or not, oldest first. Valid until the next is made.
  static const std::vector<Ref<Renderer>>& All();

  /// Only ever called in a run with graphics, and any number of times a frame: change nothing that the game can see.
  virtual void Draw(Painter& painter) const = 0;
  /// The upright rectangle in the world round what it draws; by default just its position. Drawing does not need it.
  virtual Box Bounds() const;

  /// By default, whether its object's layer is among the camera's.
  virtual bool IsDrawnBy(const Camera& camera) const;
  /// An overlay is drawn once, after all cameras, in screen pixels, by sorting layer and order.
  virtual bool IsOverlay() const { return false; }

  /// Its bounds are in the view of some camera. The same with and without graphics.
  bool IsInView() const;
  /// The frame loop's call.
  static void RaiseViewEvents();

  SortingLayer sorting_layer;
  int order = 0;
  Material material;
  /// When given, it shows only inside, or only outside, the `SpriteMask`s that are running.
  std::optional<MaskSide> masked;

  /// It was in view in the last frame and now is not.
  Event<> on_left_view;

 protected:
  Renderer();

  /// The upright rectangle in the world round one in the object's own space.
  Box ToWorld(const Box& local) const;

 private:
  bool was_in_view_ = false;
};

}  // namespace engine
