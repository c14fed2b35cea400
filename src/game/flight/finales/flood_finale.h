#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/input/gestures.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "services/audio/playing_sound.h"

namespace Skyvarro::QorStudio {

/// A rock on offer for the dam: it is tapped, or dragged to the gap.
class Rock final : public engine::Component {
 public:
  static void Describe(engine::Fields<Rock>& fields);

  /// The marked gap.
  engine::Ref<engine::Object> target;
  engine::Ref<engine::ui::Image> image;
  /// Its place among the finale's buttons.
  int id = 0;
  /// It is being dragged.
  bool press = false;
  engine::Vec3 startingPos;

 private:
  void OnWake() override;
  void OnEnable() override;

  void OnTap(engine::Gesture& gesture);
  void OnDragStart(engine::Gesture& gesture);
  void OnDrag(engine::Gesture& gesture);
  void OnDragEnd(engine::Gesture& gesture);
  bool IsAtTarget() const;
};

/// Fill the gaps of the dam, one after the other, each with the rock of its shape.
class MiniGameFloodExtinguish final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameFloodExtinguish> Instance;

  static void Describe(engine::Fields<MiniGameFloodExtinguish>& fields);

  /// Sends that button's rock into the marked gap, if it fits and no other is on its way.
  bool Check(int rockId);
  /// Marks that gap.
  void SelectRock(int id);
  void StopAlert() { m_AlertSource.Stop(); }

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  engine::Sprite& MarkedGap() const { return *m_RocksRenderers.at(static_cast<std::size_t>(m_SelectedRockId)); }
  bool Fits(const Rock& button) const { return button.image->picture == MarkedGap().picture; }
  engine::Vec3 FittingButtonPosition() const;
  void MakeFlyingCopies();
  void FillGap();
  void EndFlood();
  void ClearSky();

  std::vector<engine::Ref<Rock>> m_RockButtons;
  std::vector<engine::Ref<engine::ui::Image>> m_ButtonsTempImages;  // the copies that fly
  std::vector<engine::Ref<engine::Sprite>> m_RocksRenderers;        // the gaps
  engine::Ref<engine::Object> m_SelectArrow, m_WaterTransform;
  engine::Ref<engine::Sprite> m_CloudsRenderer, m_SkyRenderer;
  engine::Ref<engine::Object> m_SunTransform;
  engine::Ref<engine::Particles> m_RainParticle;
  engine::Ref<engine::Object> m_UIObject;
  int m_SelectedRockId = -1;
  Qor::PlayingSound m_AlertSource;
  bool m_IsRockBusy = false;  // a rock has been sent to the marked gap
};

}  // namespace Skyvarro::QorStudio
