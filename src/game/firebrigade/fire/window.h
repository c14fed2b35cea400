#pragma once

#include <string>
#include <vector>

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "game/kit/hint_script.h"

/// One window of the burning street. A fire in it weakens while the hose's water is on it, and shrinks as it does,
/// though never out of plain sight before it is out.
class Window final : public engine::Component {
 public:
  /// What a window holds in one game.
  enum Kind { kNothing, kSmoke, kAnimal, kFire };
  /// The stages of the hints.
  enum Hints { kAnimalHints, kFireHints };

  struct Fire {
    static void Describe(engine::Fields<Fire>& fields);

    engine::Ref<engine::Object> fireGameObject;
    engine::Ref<engine::Particles> fire;
    engine::Ref<engine::Particles> smoke;
  };

  static void Describe(engine::Fields<Window>& fields);

  /// Takes effect in the next frame. `index` counts the windows of its kind.
  void Init(int numPar, std::string nameSkin, engine::Ref<HintScript> hs, int index);
  void WindowTap();

  bool Fire_t() const { return fire_t; }
  /// An animal waits for the ladder.
  bool Personage_t() const { return personage_t; }
  /// The ladder is on its way, so the animal waits no more.
  void ClaimAnimal();
  engine::Rig& PersonageAnimation() const { return *personage; }
  engine::Object& PersonageTransform() const { return personage->GetObject(); }

 private:
  void OnFrame() override;

  void Furnish(int kind, const std::string& skin, int index);
  void Ignite();
  void ShowStrength();
  void ShowAnimal(const std::string& skin);
  engine::Routine JoinHints(int index);
  void LeaveHints(Hints stage);
  bool IsUnderWater() const;
  void GoOut();

  engine::Ref<engine::Object> smoke;
  engine::Ref<engine::Rig> personage;
  Fire fire;

  engine::Ref<HintScript> hints_;
  int numParam = kNothing;
  int id = 0;
  bool fire_t = false;
  bool personage_t = false;
  bool smoke_t = false;
  float strength_ = 0;  // a new fire's is kFireSize, and it is out at 0
};

class House final : public engine::Component {
 public:
  static void Describe(engine::Fields<House>& fields);

  void Init(engine::Color color) { spriteR->color = color; }
  const std::vector<engine::Ref<Window>>& Windows() const { return windows; }
  int CountWindows() const { return static_cast<int>(windows.size()); }

 private:
  std::vector<engine::Ref<Window>> windows;
  engine::Ref<engine::Sprite> spriteR;
};
