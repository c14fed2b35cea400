#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animator_clip.h"
#include "engine/scene/stepper.h"

namespace engine {

/// A small state machine, each of whose states plays a clip on its object and those near it.
///
/// It writes only while it is running. Whenever it stops, through its own switch or its object's, it returns to its
/// first state and its parameters' first values. Parameters set on an inactive object are ignored. An unknown parameter
/// or state is logged as a fault.
class Animator final : public Component {
 public:
  static constexpr char kSuffix[] = ".animator.yaml";

  static void Describe(Fields<Animator>& fields);

  void SetInt(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value); }
  /// It stays set until a transition has used it.
  void SetTrigger(std::string_view parameter) { SetInt(parameter, 1); }
  int GetInt(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const { return GetInt(parameter) != 0; }

  /// Goes to the start of that state, whatever the transitions say.
  void Play(std::string_view state);
  const std::string& State() const { return states_[current_].name; }
  /// In seconds; nothing when there is no such state.
  std::optional<float> ClipLength(std::string_view state) const;

  /// Multiplies the clock.
  float speed = 1;
  /// Ignores the time scale.
  bool real_time = false;

 private:
  friend class Stepper<Animator, Phase::Animators>;

  /// Part of a content file, which is kept for the run.
  struct Source {
    const Node* node = nullptr;
  };
  struct File : Source {};
  friend struct Codec<Source>;
  friend struct Codec<File>;

  struct Parameter {
    std::string name;
    bool is_trigger = false;
    int first = 0;
    int value = 0;
  };

  struct Condition {
    int parameter;
    bool (*compare)(int value, int operand);
    int operand;
  };

  struct Transition {
    int to;
    std::vector<Condition> conditions;
    std::optional<float> after;  // passes of the clip
    float blend = 0;
  };

  struct StateData {
    std::string name;
    AnimatorClip clip;
    std::vector<Transition> transitions;
  };

  void OnLoaded() override;
  void OnEnable() override { Stepper<Animator, Phase::Animators>::Join(*this); }
  void OnDisable() override;

  // For files, whose calls take one argument.
  void FireTrigger(const std::string& parameter) { SetTrigger(parameter); }
  void PlayState(const std::string& state) { Play(state); }

  void ReadMachine(const Node& top);
  std::vector<Transition> ReadTransitions(const Node* node) const;
  Condition ReadCondition(const Node& node) const;
  int ParameterOrFault(std::string_view name) const;

  void Step();
  const Transition* DueTransition() const;
  bool IsDue(const Transition& transition) const;
  bool UsesTrigger(const Transition& transition) const;
  void Enter(int state, float blend);
  void Advance(float seconds);
  void FireCues(double from, double to);

  File file_;
  Source lone_clip_;
  std::string first_name_;

  std::vector<Parameter> parameters_;
  std::vector<StateData> states_;
  std::vector<Transition> from_any_state_;
  int first_ = 0;

  int current_ = 0;
  int entries_ = 0;  // tells a step that a cue has changed the state
  double time_ = 0;  // in this state, over all passes
  double time_before_ = 0;
  float blend_ = 0;
  bool stepped_ = false;
};

template <>
struct Codec<Animator::Source> {
  static void Read(const Node& node, Animator::Source& source, Reader&) { source.node = &node; }
};

/// The file's name without its suffix.
template <>
struct Codec<Animator::File> {
  static void Read(const Node& node, Animator::File& file, Reader&);
};

}  // namespace engine
