#pragma once

#include "engine/audio/speaker.h"
#include "game/firebrigade/game_manager.h"

/// An empty layout that only knows the way back to the map.
template <class Layout>
class EmptyLayout : public BaseController {
 public:
  static inline engine::StaticRef<Layout> Instance;

  void OnEsc() override;

 private:
  void OnWake() override { Instance.Claim(static_cast<Layout*>(this)); }
};

/// The only layout of this file that `GameManager` registers.
class ChoiceApparatus final : public EmptyLayout<ChoiceApparatus> {};
class PlaygroundController final : public EmptyLayout<PlaygroundController> {};
class ForestLocation final : public EmptyLayout<ForestLocation> {};

/// Shows for a moment, and goes on to the map.
class SplashController final : public BaseController {
 public:
  static inline engine::StaticRef<BaseController> Instance;

  void Init() override { Start(ShowAndLeave()); }

 private:
  void OnWake() override { Instance.Claim(this); }
  engine::Routine ShowAndLeave();
};

class MenuController final : public BaseController {
 public:
  static inline engine::StaticRef<MenuController> Instance;

  static void Describe(engine::Fields<MenuController>& fields);

  void Init() override;
  void ShowExitDialogue() {}

 private:
  void OnWake() override { Instance.Claim(this); }

  engine::Ref<engine::Speaker> music;
};

/// Tells `GameManager` when the framework's rating dialogue has closed.
class RateMeController final : public BaseController {
 public:
  static inline engine::StaticRef<RateMeController> Instance;

 private:
  void OnWake() override;
  void OnCloseDialogue(bool rated);
};
