#pragma once

#include <string>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Rect;
}

namespace AirGarage {

class GelicopterScript;

/// The strip of aircraft cards. An arrow or a drag moves it by one card; once a day it first shows them all.
class ScrollingGarage final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScrollingGarage>& fields);

  static engine::Ref<ScrollingGarage> Instance() { return instance_; }

  void ToLeftScrollTap();
  void ToRightScrollTap();
  void StartDrag();
  void EndDrag();
  /// Answers with the voice's length, or 0 when it is missing or still playing.
  float Phrase(const std::string& phrase);

  /// The card nearest the centre.
  engine::Ref<engine::Object> currentCar;

 private:
  void OnLoaded() override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override { waitTween.Kill(); }

  void Demonstrate();
  void EndDemonstration();
  void SetArrowsInteractable(bool interactable);

  void FindNearestCard();
  void ShowArrows();
  void FollowFinger();
  void Snap();
  void ScrollTo(int card);

  int LastCard() const { return static_cast<int>(cars.size()) - 1; }
  /// The strip's local x at which that card is in the centre.
  float StripXFor(int card) const { return -cars[card]->LocalPosition().x; }
  /// In pixels, rightward.
  float DragLength() const;
  /// The neighbour that the drag is bringing in; at an end of the strip, the card itself.
  int DraggedToCard() const;

  static inline engine::StaticRef<ScrollingGarage> instance_;

  engine::Ref<engine::ui::Rect> panel;
  engine::Ref<engine::ui::Rect> center;
  /// Equally spaced from x = 0, in the order of `TransportManager::Transports`.
  std::vector<engine::Ref<engine::Object>> cars;
  engine::Ref<engine::Object> btnRight, btnLeft;
  std::vector<float> distance;
  bool drugging = false;
  /// From one card to the next.
  int objDistance = 0;
  /// The card nearest the centre.
  int minObjNum = 0;
  /// The card that the strip shows or is moving to.
  int indexCar = 0;
  bool goToPos = false;
  engine::Tween waitTween;
  std::vector<engine::Ref<GelicopterScript>> m_Gelicopters;
  bool isTutorial = false;
  engine::Vec2 StartTapMousePosition;
  /// Pixels of drag that move the strip by a whole card.
  float maxValue = 200;
};

}  // namespace AirGarage
