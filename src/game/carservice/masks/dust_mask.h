#pragma once

#include <memory>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

/// A layer of dust with a small mask stretched over it: the dust is hidden wherever the mask has been stamped.
/// The mask is the target of a camera on the component's own object, which must neither clear it nor see anything.
class DustMask {
 public:
  /// Turns the camera off.
  void Release();
  /// The share of the mask, from 0 to 1, at which the layer fades out.
  void SetPercentToShow(float share) { percent_to_show = share; }
  /// Starts the fade now.
  void ShowImage();
  /// The layer has faded out.
  bool IsImageShown() const { return image_shown; }

  /// Stamps the brush round that pixel, and answers with the mask's pixels as far as `w` and `h`.
  engine::Bitmap CutHole(int w, int h, float x, float y);
  /// The share of the mask's pixels that are not clear in `texture`.
  float CleaningPercent(const engine::Bitmap& texture) const;

 protected:
  DustMask(float share, engine::Pixels size) : width(size.x), height(size.y), percent_to_show(share) {}
  ~DustMask() = default;

  template <class T>
  static void DescribeMask(engine::Fields<T>& fields) {
    fields.Required("dust", &DustMask::dust);
    fields.Required("eraser_material", &DustMask::eraser_material);
    fields.Add("width", &DustMask::width);
    fields.Add("height", &DustMask::height);
    fields.Add("percent_to_show", &DustMask::percent_to_show);
    fields.Add("showing_time", &DustMask::showing_time);
    fields.Operation("Init", &T::Init);
    fields.Operation("Release", &T::Release);
    fields.Operation("SetPercentToShow", &T::SetPercentToShow);
    fields.Operation("ShowImage", &T::ShowImage);
  }

  /// For the component's `OnWake`.
  void Attach(engine::Component& component);
  /// Makes the dust whole again, where it stands now.
  void Restart();
  bool IsFadingOrGone() const { return image_showing || image_shown; }

  engine::Ref<engine::Camera> mask_camera;
  std::shared_ptr<engine::WritableTexture> render_texture;  // empty until started
  engine::Ref<engine::Object> dust;
  engine::Ref<engine::Sprite> dustRenderer;
  engine::Material eraser_material;  // its picture is the brush, a texel to a pixel of the mask
  engine::Box screen_rect{};         // the dust's, in the world
  std::optional<engine::Vec2> newHolePosition;
  int width, height;  // of the mask, in pixels
  float percent_to_show;
  float showing_time = 1;  // seconds of the fade
  float cur_time = 0;
  bool image_showing = false;
  bool image_shown = false;

 private:
  void AfterDrawing();

  engine::Bitmap brush_;
  bool clear_gl = false;
};
