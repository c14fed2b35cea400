#pragma once

#include "engine/scene/component.h"
#include "game/flight/frame/params.h"

namespace QorStudio {

class MiniGameManager;

/// A mini-game: either hosted by a manager beside another scene, or a scene of its own with no manager.
class MiniGame : public engine::Component {
 public:
  static void Describe(engine::Fields<MiniGame>& fields);

  /// Its scene has woken and is about to be hidden.
  virtual void Init(engine::Ref<MiniGameManager> currentManager, const Params& parameters = {});
  virtual void Open() {}
  virtual void Close() {}

  /// Returns to the host. Without a manager it does nothing.
  void CloseMiniGame();
  /// False without a manager.
  bool isOpened() const;

 protected:
  /// These two report "LevelStart" and "LevelEnd".
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<MiniGameManager> m_CurrentManager;
};

}  // namespace QorStudio
