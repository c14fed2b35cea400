#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/text.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "tests/play/spot.h"

namespace play {

/// A player that may look at the scene but acts only by touches and keys. Each call runs frames until it is done, and
/// throws `Stuck` when it cannot be. Times are seconds on the player's clock, whatever the time scale.
///
///     play::Robot robot(app.App());
///     robot.Tap("Play");
///     robot.UntilScene("Map");
///     robot.Drag(robot.Find<Sponge>(), play::InWorld{{2, 0}});
class Robot {
 public:
  using Condition = std::function<bool()>;
  static constexpr float kPatience = 30;

  explicit Robot(engine::App& app);
  /// For a driver that has more to do in a frame.
  explicit Robot(std::function<void()> run_frame) : run_frame_(std::move(run_frame)) {}

  // Waiting

  void Frames(int count = 1);
  void Wait(float seconds);
  /// `what` completes "waited in vain for ...".
  void Until(std::string_view what, const Condition& condition, float limit = kPatience);
  /// Answers false where `Until` would be stuck.
  [[nodiscard]] bool Within(float limit, const Condition& condition);
  /// Until that is the active scene, which may still be fading in.
  void UntilScene(std::string_view name, float limit = kPatience);
  /// Until that scene is active and takes touches: no transition runs and the fade has cleared. Also serves after a
  /// transition within the scene. Any full-screen ad on the way is closed.
  void UntilUncovered(std::string_view scene, float limit = kPatience);
  /// Until it is on the screen and has stopped moving.
  void UntilStill(const Spot& spot, float limit = kPatience);

  // Looking. These wait for an active one to appear.

  engine::Ref<engine::Object> Find(std::string_view path, float limit = kPatience);
  template <class T>
  engine::Ref<T> Find(float limit = kPatience) {
    Until(
        engine::TypeName(typeid(T)), [] { return bool{engine::FindFirst<T>()}; }, limit);
    return engine::FindFirst<T>();
  }

  // Touching

  void Tap(const Spot& spot);
  /// False when no full-screen ad is up. A video is closed by its button and any other ad by the back key.
  bool CloseAnyAd();
  void Hold(const Spot& spot, float seconds);
  void Drag(const Spot& from, const Spot& to, float seconds = 0.5f);
  /// Quickly, over a quarter of the screen's height or up to its edge.
  void Swipe(const Spot& from, engine::Swipe way);

  /// The steps of a longer stroke. `MoveTo` follows a spot that moves.
  void Press(const Spot& spot);
  void MoveTo(const Spot& spot, float seconds = 0.5f);
  void Release();

  // Keys and the phone itself

  void PressKey(engine::Key key);
  void Back() { PressKey(engine::Key::Back); }
  void Type(std::string_view text);
  /// Leaves the game for that long, and comes back.
  void Background(float seconds);

  // Pictures. To judge the pixels in a test, use `engine::offscreen::Screenshot`.

  void KeepShotsIn(std::filesystem::path folder) { shots_folder_ = std::move(folder); }
  /// Saves the screen as "007-name.png", numbered in order. Does nothing unless shots are kept.
  void Shot(std::string_view name);

 private:
  std::function<void()> run_frame_;
  engine::Vec2 finger_;
  std::filesystem::path shots_folder_;
  int shots_ = 0;
};

}  // namespace play
