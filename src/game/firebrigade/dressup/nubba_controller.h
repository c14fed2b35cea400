#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/firebrigade/dressup/slots_attachment.h"

/// Moves and animates the character of the dress-up. Times are game time.
class NubbaController final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(NamesAnimations, int, None, GoDown, Idle, Jump, MainAnimation, MainAnimation2, Run);

  /// The rig's own name for a clip.
  struct Animations {
    static void Describe(engine::Fields<Animations>& fields);

    NamesAnimations Name = NamesAnimations::None;
    std::string Animation;
  };

  static void Describe(engine::Fields<NubbaController>& fields);

  /// Takes the kit off.
  void InitDress();

  /// Calls `method` after `time`, if that is given and no character has started another animation by then.
  void SetAnimation(NamesAnimations name, std::optional<float> time, bool loop, engine::Callback<> method = {});
  std::string GetAnimation(NamesAnimations name) const;

  /// Runs there, and calls back on arriving.
  void Move(engine::Vec3 position, engine::Callback<> method, float duration);
  /// Leaps onto the pole there, and calls back when it has slid down.
  void Jump(engine::Vec3 position, engine::Callback<> method);

 private:
  void OnWake() override { InitDress(); }

  engine::Ref<engine::Rig> CharacterNubba;   // by default that of its own object
  std::vector<SlotsAttachment> attachments;  // the look without the kit
  std::vector<Animations> list;
};
