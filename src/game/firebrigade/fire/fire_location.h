#pragma once

#include <string>
#include <vector>

#include "engine/core/run.h"
#include "game/firebrigade/base_controller.h"
#include "game/firebrigade/fire/fire_car.h"
#include "game/firebrigade/fire/hose.h"
#include "game/firebrigade/fire/ramka_script.h"
#include "game/firebrigade/fire/table_finish.h"
#include "game/firebrigade/fire/window.h"
#include "game/firebrigade/pause_module.h"
#include "game/firebrigade/timer.h"
#include "services/audio/playing_sound.h"

/// The burning street: first every animal is brought down the ladder, then the hose puts out the windows, all before
/// the countdown ends.
class FireLocation final : public BaseController {
 public:
  /// The latest to wake: a later one takes over from an earlier that still lives.
  static inline engine::PerRun<engine::Ref<FireLocation>> Instance;

  static void Describe(engine::Fields<FireLocation>& fields);

  void Init() override;
  void Process() override { car->Process(); }
  void Release() override { tablePause->Init(); }
  void OnEsc() override;

  // These three do nothing once the game is over.
  void TapToWindow(Window& window);
  void AddAchievement(bool animal, bool extinguished);
  void Finish();
  /// The finish table shows the animal last brought down.
  void NoteRescued(std::string skin) { lastRescued_ = std::move(skin); }

  // The plan of a game, made afresh at each start. Each shuffle swaps every entry in turn with any of them all.

  /// An animal and a fire for each pair of windows, as many pairs as there are rescues; nothing in the others.
  std::vector<int>& SetCountPersonageAndFire(std::vector<int>& deck);
  /// Plans first.
  std::vector<int>& ShuffleInt(std::vector<int>& deck);
  std::vector<std::string>& ShuffleString(std::vector<std::string>& deck);
  std::vector<engine::Color>& ShuffleColor(std::vector<engine::Color>& deck);

  bool End() const { return end; }
  /// The truck is busy with an animal.
  bool CarIsOccupied() const { return carIsOccupied; }
  void SetCarIsOccupied(bool occupied) { carIsOccupied = occupied; }
  const Hose& GetHose() const { return *hose; }
  engine::Ref<engine::Object> PrefabFX() const { return prefabFxExellent; }

  // The scene's own progress frame.
  void ShowRamka(const engine::Object& trf, engine::Vec3 scl, float value);
  void Hide() { ramkaScript->Hide(); }

  // A further one, made from the template.
  void AddRamka(const engine::Object& trf, engine::Vec3 scl);
  void RemoveRamka();
  /// Puts an element of the canvas over a point of the world.
  void Bla(engine::ui::Rect& go, engine::Vec3 v) const;

 private:
  void OnWake() override;

  void FurnishHouses();
  void SoundTheAlarm();
  void Win();

  engine::Ref<FireCar> car;
  std::vector<engine::Ref<House>> houses;
  engine::Ref<Hose> hose;
  std::vector<engine::Color> colors;
  std::vector<std::string> nameSkinPersonage;
  engine::Ref<engine::Object> prefabFxExellent;
  engine::Ref<PauseModule> tablePause;
  engine::Ref<engine::Object> btnPause, carMaket;
  engine::Ref<HintScript> hintScript;
  engine::Ref<TableFinish> tableFinish;
  engine::Ref<Timer> timer;
  engine::Ref<engine::Speaker> music, fire, engine;
  engine::Clip alarm, din;

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Object> ramka, canvas, ramkaGo;
  engine::Ref<engine::ui::Rect> canvasRectTransform;
  engine::Ref<RamkaScript> ramkaScript;
  bool visibleRamka = false;  // one made from the template shows

  Qor::PlayingSound engineSound, fireSound;

  std::vector<int> windowParameters;  // a `Window::Kind` for each window, house by house
  int countAnimals = 0;
  int countFire = 0;
  std::string lastRescued_;  // the skin; empty before the first
  bool carIsOccupied = false;
  bool end = false;
};
