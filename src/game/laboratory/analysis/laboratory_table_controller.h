#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/laboratory/analysis/glassware.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/foto_bad_microbe.h"

namespace Deepmora {

/// The two colours that cure one kind of microbe, as indexes into the palette.
struct RecLevel {
  static void Describe(engine::Fields<RecLevel>& fields);

  int numberColor1 = 0;
  int numberColor2 = 0;
};

/// The mixing table: it deals the colours, works the pipette and judges the pair.
class LaboratoryTableController final : public engine::Component {
 public:
  static inline engine::StaticRef<LaboratoryTableController> Instance;

  static void Describe(engine::Fields<LaboratoryTableController>& fields);

  /// Draws from the tube, or puts its colour back. `callback` is called only after a draw.
  void TapToBottle(engine::Ref<TestTube> bottle, engine::Vec2 position, engine::Color color, int numColor, bool isEmpty,
                   engine::Callback<> callback);
  /// Pours what the pipette holds. `countSlotsCoplete` is the number of portions with this one.
  void TapEmptiedCapacity(engine::Ref<EmptyBottle> bottle, engine::Vec2 position,
                          engine::Ref<engine::ui::Image> freeSlot, int countSlotsCoplete);
  void Win();

  /// It takes a tap.
  bool Ready() const { return ready; }
  engine::Ref<engine::ui::Image> GetDegreeMix() const { return degreeMix; }

 private:
  struct TubeTap {
    engine::Ref<TestTube> tube;
    engine::Vec2 position;
    engine::Color color;
    int number;
    engine::Callback<> on_drawn;
  };

  void OnLoaded() override;
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  const RecLevel& Recipe() const { return levels.at(numberMicrobe); }
  void DealColors();
  void ShowRecipe();
  /// The first tube when none has that colour.
  engine::Ref<TestTube> TubeOf(int number) const;
  /// Fills or empties the pipette while the other vessel goes to `level`.
  engine::Tween Exchange(float pipette_level, engine::Ref<engine::ui::Image> vessel, float level);

  engine::Routine Draw(TubeTap tap);
  engine::Routine GiveBack(engine::Ref<TestTube> tube);
  engine::Routine PutBack(engine::Ref<TestTube> tube);
  engine::Routine Switch(TubeTap tap);
  engine::Routine Pour(engine::Ref<EmptyBottle> bottle, engine::Vec2 position, engine::Ref<engine::ui::Image> slot,
                       bool last);
  engine::Routine CarryMixtureAway();

  bool IsPairRight() const;
  void AcceptPair();
  void RejectPair();

  std::vector<RecLevel> levels;  // by the kind of microbe
  std::vector<engine::Color> colors;
  std::vector<engine::Picture> signs;  // one for each colour, so that the pair can also be found by shape
  std::vector<engine::Ref<TestTube>> bottles;
  engine::Ref<EmptyBottle> mainBottle;
  engine::Ref<FotoBadMicrobe> fotoWantedMicrobe;
  engine::Ref<Pipette> pipette;
  engine::Ref<engine::Particles> wrongChoice, rightChoice;
  engine::Ref<Bloopers> bloopers;
  engine::Ref<engine::ui::Image> degreeMix;
  engine::Ref<engine::Sprite> helperBottle1, helperBottle2;
  engine::Ref<engine::Sprite> helperSign1, helperSign2;

  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;
  int numberMicrobe = 0;
  std::vector<int> testTubeColors;
  float m_ClickTime = 0;  // of the last draw or idle hint
  bool ready = false;
};

/// Takes the hints away when the child slides the table's scroll view.
class ScrollTable final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScrollTable>& fields);

  void ChangValueScroll();
};

}  // namespace Deepmora
