#pragma once

#include "engine/scene/component.h"

/// Ends a flight's hand tutorial at the first press, and then destroys its own object.
class OnTapChecker final : public engine::Component {
 public:
  /// How many flights have been started with the hand tutorial.
  static int StoredTutorialCount();
  static bool IsTutorialDue(int count) { return count <= 2; }

 private:
  void OnFirstFrame() override { m_TutorialCount = StoredTutorialCount(); }
  void OnFrame() override;

  int m_TutorialCount = 0;
};
