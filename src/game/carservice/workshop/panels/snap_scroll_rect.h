#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine::ui {
class Text;
}

/// Makes the scroll view beside it come to rest on a page. Each child of the view's content is one.
/// No shipped scene places it.
class SnapScrollRect final : public engine::Component, public engine::ui::DragTarget {
 public:
  static void Describe(engine::Fields<SnapScrollRect>& fields);

  /// The first of equals, and 0 among none.
  static int FindNearest(float value, std::span<const float> points);

  // For buttons: these two heed `isCanScroll`.
  void NextPage();
  void PreviousPage();

  // A page beyond the ends means the end. Without pages they do nothing.
  void ChangePage(int delta) { MoveToPage(index + delta); }
  void MoveToPage(int page);
  /// Without a glide.
  void SetPage(int page);

  int Page() const { return index; }
  void UpdateIndicator();
  void InitPoints();

  bool isCanScroll = true;
  engine::Event<int> onPageChanged;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDrag(const engine::ui::Pointer&) override { lerp = false; }
  void OnDragEnd(const engine::ui::Pointer&) override { OnEndDrag(); }
  void OnEndDrag();

  void AimAt(int page);
  float Position() const;
  void SetPosition(float share);

  std::vector<float> points;  // the scroll position of each page
  int screens = 0;
  int speed = 10;
  engine::Ref<engine::ui::ScrollView> scroll;
  bool lerp = false;
  float target = 0;
  int index = 0;
  std::vector<engine::Ref<engine::Object>> indicators;
  engine::Ref<engine::ui::Text> tabName;
  std::string tabNamePrefix;
};
