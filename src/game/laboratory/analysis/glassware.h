#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

/// Carries one colour at a time across the mixing table.
class Pipette final : public engine::Component {
 public:
  static constexpr int kNoColor = -1;

  static void Describe(engine::Fields<Pipette>& fields);

  bool IsUsed() const { return used; }
  void IsUsed(bool value) { used = value; }
  /// An index into the table's palette.
  int NumberSelection() const { return numSelectColor; }
  void NumberSelection(int value) { numSelectColor = value; }
  engine::Object& GetTransform() const { return GetObject(); }
  engine::Ref<engine::ui::Image> GetImage() const { return colorOj; }

 private:
  engine::Ref<engine::ui::Image> colorOj;
  engine::Color selectColor;
  int numSelectColor = kNoColor;
  bool used = false;  // it holds liquid
};

/// The splash of a wrong pair, in both its colours.
class Bloopers final : public engine::Component {
 public:
  static void Describe(engine::Fields<Bloopers>& fields);

  void PlayFX(engine::Color color1, engine::Color color2);

 private:
  struct SetParticle {
    static void Describe(engine::Fields<SetParticle>& fields);
    void Play(engine::Color color) const;

    engine::Ref<engine::Particles> main;
    std::vector<engine::Ref<engine::Particles>> childrens;
  };

  SetParticle particleBloopers1, particleBloopers2;
};

namespace Deepmora {

/// One colour of the palette, to be drawn once. Its object stands at its mouth.
class TestTube final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestTube>& fields);

  void Init(engine::Color color, int num);
  void ShowSign(const engine::Picture& picture) { sign->picture = picture; }
  /// Fills it up again.
  void Clear();
  void OnTouchDown();

  /// It has been drawn from, although some liquid stays.
  bool IsEmpty() const { return isEmpty; }
  void IsEmpty(bool value) { isEmpty = value; }
  engine::Ref<engine::ui::Image> GetImage() const { return colorObj; }
  int GetNumber() const { return number; }

 private:
  void OnWake() override;

  engine::Ref<engine::ui::Image> colorObj;
  engine::Ref<engine::Sprite> sign;
  int number = 0;
  bool isEmpty = false;
  engine::Ref<engine::Sprite> bottleSpriteRenderer;
  int defaultSorting = 0;
};

/// The bottle that takes two portions, and is then shaken until they are one.
class EmptyBottle final : public engine::Component {
 public:
  static void Describe(engine::Fields<EmptyBottle>& fields);

  /// The mean of each channel as a byte, halves going to the even neighbour. It is opaque.
  static engine::Color ColorMixing(engine::Color a, engine::Color b);

  void OnTouchDown() { TupToBotttle(); }
  void TapEaseMode() { TupToBotttle(); }
  /// Asks for the pipette's colour, or shakes.
  void TupToBotttle();

  /// Notes the next portion's index in the palette.
  void SetColorNumber(int number);
  void Clear();
  /// The hand comes down, and from then on each tap is a shake that adds to the gauge.
  void MixingActivate(engine::Ref<engine::ui::Image> degreeMix);
  void Mixing();

  bool IsMixing() const { return mixing; }
  /// Negative while the slot is empty.
  int GetComponentNumber1() const { return properComponent_1; }
  int GetComponentNumber2() const { return properComponent_2; }
  engine::Color FirstColor() const { return colorSlot_1->color; }
  engine::Color SecondColor() const { return colorSlot_2->color; }
  /// Always the first.
  engine::Ref<engine::ui::Image> GetFreeSlot() const { return colorSlot_1; }
  engine::Ref<engine::ui::Image> GetResult() const { return result; }

 private:
  void OnFirstFrame() override;
  void OnShaken();
  void FinishMixing();

  engine::Ref<engine::ui::Image> colorSlot_1, colorSlot_2;
  engine::Ref<engine::ui::Image> result;
  engine::Ref<engine::Object> hand;
  int punch = 120;  // the next shake's swing, in the units of the bottle's parent

  int properComponent_1 = Pipette::kNoColor;
  int properComponent_2 = Pipette::kNoColor;
  engine::Ref<engine::ui::Image> degree;
  engine::Color resultColor;
  float fade = 0;  // the mixture's alpha
  bool mixing = false;
  bool punchOn = true;  // a shake may start
};

}  // namespace Deepmora
