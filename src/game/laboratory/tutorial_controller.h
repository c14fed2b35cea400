#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "game/laboratory/buffer.h"

namespace Deepmora {

/// Shows the fingers and arrows of all laboratory games, and remembers in which scenes the child needs them no longer.
/// It lives for the whole run; its hints belong to the scene in which they were made, and repeat until destroyed.
/// In a finished scene nothing is made, unless said otherwise.
class TutorialController final : public engine::Component {
 public:
  static inline engine::StaticRef<TutorialController> Instance;

  static void Describe(engine::Fields<TutorialController>& fields);

  /// The current scene is not finished.
  bool HelperIsActive() const;
  /// Finishes the current scene for good. The hints that it shows stay.
  void CurrentSceneTutorialEnd();
  /// The same for this run only.
  void CurrentSceneEndTutorial();
  void CurrentSceneStartTutorial() {}
  /// Leaves it to the preferences' next save to reach the disk.
  void SaveResult() const;
  void LoadResult();

  /// An arrow that glides up to that distance from the point.
  void HighlightTheObject(engine::Vec2 point, float distanceToThePoint,
                          EnumeratorsType::PositionOnTheDcreen positionOnTheScreen,
                          engine::Ref<engine::Object> parent = {});
  /// The arrow grows upwards, wherever the finger goes.
  void Swipe(engine::Vec2 a, engine::Vec2 b, bool useArrow);
  /// The finger keeps following `b`, and never goes back.
  void Swipe(engine::Vec2 a, engine::Ref<engine::Object> b);
  void Swipe(engine::Ref<engine::Object> a, engine::Ref<engine::Object> b);
  /// Answers with the finger. Without `checkEnd` it shows in a finished scene too; with it, the answer is empty there.
  engine::Ref<engine::Object> TapToPoint(engine::Vec2 point, engine::Ref<engine::Object> parent = {},
                                         bool checkEnd = true);

  /// Always upright, and also in a finished scene.
  engine::Ref<engine::Object> CreatTutorialObject(engine::Ref<engine::Object> original, engine::Vec2 position,
                                                  engine::Vec3 angle = {});
  void DestroyAllHelps();
  /// In the order of their making. The later ones keep their numbers.
  void DestroyByIndex(int index);

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  engine::Ref<engine::Object> fingerPrefab;
  engine::Ref<engine::Object> arrowPrefab;  // its first child is the arrow, which glides by its own offset
  engine::Ref<engine::Object> arrow;        // the one that stretches
  std::vector<engine::Ref<engine::Object>> helpObjects;
  std::vector<int> tutorialEnded;  // values of `Scenes`
};

}  // namespace Deepmora
