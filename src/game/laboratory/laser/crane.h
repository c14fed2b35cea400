#pragma once

#include "engine/animator/animator.h"
#include "engine/core/run.h"

namespace Deepmora {

/// Carries a worn-out organ away and brings it back mended. The animator beside it does the moving, and must call
/// `CaptureSelectOrgan` and `ResetOrgan` in turn, twice over, or the game never goes on.
class Crane final : public engine::Component {
 public:
  static void Describe(engine::Fields<Crane>& fields);

  void Init() {}
  void TakeOrgan(engine::Vec2 posOrgan);
  /// Takes hold of the organ, or lets it go.
  void CaptureSelectOrgan();
  /// Mends the organ that it holds; with empty tongs, resumes the game.
  void ResetOrgan();
  /// 1 fetches the organ, and 2 withdraws.
  void PlayAnimation(int number);

 private:
  void OnWake() override { *_animator = Get<engine::Animator>(); }
  void OnFirstFrame() override;

  static inline engine::PerRun<engine::Ref<engine::Animator>> _animator;  // the last crane to wake

  engine::Ref<engine::Object> tongs;
  engine::Vec2 zeroPosition;  // from the organ to where the crane works
  bool takeOrgan = false;
  engine::Ref<engine::Object> tmp;  // the organ in the tongs
  engine::Vec3 oldScale;
};

}  // namespace Deepmora
