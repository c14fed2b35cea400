#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

/// The scanner's beam and its four readouts.
class ScannerController final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScannerController>& fields);

  void StartScan();
  /// The beam finishes its sweep first.
  void StopScan();
  /// Spins the magnification's digits until they read `interest`.
  void Zoom(float duration, std::string interest);

  void Top_Right_Text_Animation();
  void Bottom_Left_Text_Animation() {}

 private:
  void OnFirstFrame() override;
  void ShowPulse();
  void OnSweepEnd();

  engine::Ref<engine::ui::Text> top_left, top_right, bottom_left, bottom_right;
  engine::Ref<engine::Object> laser;
  std::vector<engine::Ref<engine::Sprite>> RedBulbs;
  engine::Ref<engine::Sprite> GreanBulbs;
  bool LaserMove = false;
  engine::Tween top_leftTween, top_rightTween, bottom_leftTween, bottom_rightTween, laserTween;
};
