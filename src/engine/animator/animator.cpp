/*
 * Reads a state machine from a content file, or wraps a lone clip as its single state, and then
 * runs it step by step. Each step takes at most one due transition, moves the time on, writes the
 * clip's curves and fires the cues that were passed. Enter is the one way into a state and resets
 * the time that the other methods share. Cues can call back into the animator, so the code after
 * them checks whether the state has changed.
 */
#include "engine/animator/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/curve.h"

namespace engine {
namespace {

using Comparison = bool (*)(int, int);

constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {"==", [](int a, int b) { return a == b; }},
    {"!=", [](int a, int b) { return a != b; }},
    {"<", [](int a, int b) { return a < b; }},
    {">", [](int a, int b) { return a > b; }},
};

/// Null when there is none.
Comparison FindComparison(std::string_view sign) {
  for (const auto& [name, comparison] : kComparisons) {
    if (name == sign) return comparison;
  }
  return nullptr;
}

}  // namespace

// The suffix is added here: "door" stands for "door.animator.yaml". Only a pointer to the parsed
// content is kept, and OnLoaded reads it later.
void Codec<Animator::File>::Read(const Node& node, Animator::File& file, Reader&) {
  const std::string name = node.Text() + Animator::kSuffix;
  if (!content::Find(name)) node.Fail("there is no file {}", name);
  file.node = &content::Yaml(name);
}

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("file", &Animator::file_);
  fields.Add("clip", &Animator::lone_clip_);
  fields.Add("play", &Animator::first_name_);
  fields.Add("speed", &Animator::speed);
  fields.Add("real_time", &Animator::real_time);
  fields.Operation("SetTrigger", &Animator::FireTrigger);
  fields.Operation("Play", &Animator::PlayState);
}

void Animator::OnLoaded() {
  // The two sides are equal when both sources are given or neither is, and both cases are errors.
  if (!file_.node == !lone_clip_.node) throw ContentError("an Animator needs either a \"file\" or a \"clip\"");
  // Written as a negation so that a NaN is refused too. A negative speed is let through, and Step
  // treats it as 0.
  if (!(speed <= 1000)) throw ContentError("an animator's speed must be at most 1000");
  if (file_.node) {
    ReadMachine(*file_.node);
  } else {
    states_.push_back({"clip", AnimatorClip(*lone_clip_.node, GetObject())});
  }
  first_ = first_name_.empty() ? 0 : IndexOfNamed(states_, first_name_);
  if (first_ < 0) throw ContentError(fmt::format("the animator has no state \"{}\"", first_name_));
  Enter(first_, 0);
}

// The order of reading counts: conditions look up parameters by name and transitions look up
// states, so both lists must be complete before the first transition is read.
void Animator::ReadMachine(const Node& top) {
  top.AllowOnly({"parameters", "states", "any"});
  for (const Node& node : top.EntriesOf("parameters")) {
    // A trigger starts at 0, "false" is 0 and "true" is 1. Other text must be a whole number,
    // which becomes the first value.
    Parameter& parameter = parameters_.emplace_back(Parameter{node.Key(), node.Text() == "trigger"});
    if (!parameter.is_trigger && node.Text() != "false")
      parameter.first = node.Text() == "true" ? 1 : Reader().Read<int>(node);
    parameter.value = parameter.first;
  }

  const auto states = top.Require("states").Entries();
  if (states.empty()) top.Fail("an animator needs at least one state");
  for (const Node& state : states) states_.push_back({state.Key(), AnimatorClip(state, GetObject())});
  // A second pass, because a transition may lead to a state that comes later in the file.
  for (std::size_t i = 0; i < states.size(); ++i) states_[i].transitions = ReadTransitions(states[i].Find("next"));
  from_any_state_ = ReadTransitions(top.Find("any"));
}

// An item is either the bare name of a state or a map with "to" and its terms.
std::vector<Animator::Transition> Animator::ReadTransitions(const Node* node) const {
  std::vector<Transition> transitions;
  for (const Node& item : OneOrMany(node)) {
    const Node& to = item.IsText() ? item : item.Require("to");
    Transition& transition = transitions.emplace_back(Transition{IndexOfNamed(states_, to.Text())});
    if (transition.to < 0) to.Fail("there is no state \"{}\"", to.Text());
    if (item.IsMap()) {
      item.AllowOnly({"to", "when", "after", "blend"});
      for (const Node& condition : OneOrMany(item.Find("when")))
        transition.conditions.push_back(ReadCondition(condition));
      Reader().ReadIfGiven(item, "after", transition.after);
      Reader().ReadIfGiven(item, "blend", transition.blend);
    }
    // Without any terms the clip plays through once before the state is left. With conditions
    // alone, the transition is due as soon as they hold, wherever the clip is.
    if (transition.conditions.empty() && !transition.after) transition.after = 1;
  }
  return transitions;
}

Animator::Condition Animator::ReadCondition(const Node& node) const {
  std::vector<std::string_view> words = Split(node.Text(), ' ');
  // Short forms are rewritten to three words: "open" becomes "open != 0" and "not open" becomes
  // "open == 0". So booleans, triggers and numbers share one kind of comparison.
  if (words.size() == 1) words = {words[0], "!=", "0"};
  if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
  if (words.size() != 3 || !FindComparison(words[1]) || !ParseNumber<int>(words[2])) {
    node.Fail("a condition is \"name\", \"not name\" or like \"name == 2\", with ==, !=, < or >");
  }
  const int parameter = IndexOfNamed(parameters_, words[0]);
  if (parameter < 0) node.Fail("\"{}\" is not among the parameters", words[0]);
  return {parameter, FindComparison(words[1]), *ParseNumber<int>(words[2])};
}

int Animator::ParameterOrFault(std::string_view name) const {
  const int index = IndexOfNamed(parameters_, name);
  if (index < 0) log::Fault("{} has no parameter \"{}\"", Label(), name);
  return index;
}

// The name is looked up before the object's activity is checked, so an unknown parameter is
// reported even on an inactive object.
void Animator::SetInt(std::string_view parameter, int value) {
  const int index = ParameterOrFault(parameter);
  if (index >= 0 && GetObject().IsActive()) parameters_[index].value = value;
}

int Animator::GetInt(std::string_view parameter) const {
  const int index = ParameterOrFault(parameter);
  return index < 0 ? 0 : parameters_[index].value;
}

// Playing the current state starts it again from 0, without a blend.
void Animator::Play(std::string_view state) {
  const int index = IndexOfNamed(states_, state);
  if (index < 0) return log::Fault("{} has no state \"{}\"", Label(), state);
  Enter(index, 0);
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
  const int index = IndexOfNamed(states_, state);
  return index < 0 ? std::nullopt : std::optional(states_[index].clip.Length());
}

void Animator::OnDisable() {
  for (Parameter& parameter : parameters_) parameter.value = parameter.first;
  Enter(first_, 0);
}

// A transition uses up just the triggers that its own conditions name; others stay set for a later
// step. The new state then advances by this step's full time, so no frame passes without a write.
void Animator::Step() {
  if (const Transition* transition = DueTransition()) {
    for (const Condition& condition : transition->conditions) {
      if (Parameter& parameter = parameters_[condition.parameter]; parameter.is_trigger) parameter.value = 0;
    }
    Enter(transition->to, transition->blend);
  }
  Advance((real_time ? clock::RealDelta() : clock::Delta()) * std::max(speed, 0.f));
}

// Transitions from any state go first, and within a list the first one due wins. One that leads to
// the current state needs a trigger: with a lasting condition such as "open" it would otherwise
// restart that state on every step.
const Animator::Transition* Animator::DueTransition() const {
  for (const Transition& transition : from_any_state_) {
    if (IsDue(transition) && (transition.to != current_ || UsesTrigger(transition))) return &transition;
  }
  for (const Transition& transition : states_[current_].transitions) {
    if (IsDue(transition)) return &transition;
  }
  return nullptr;
}

bool Animator::UsesTrigger(const Transition& transition) const {
  return std::ranges::any_of(transition.conditions,
                             [&](const Condition& condition) { return parameters_[condition.parameter].is_trigger; });
}

// Conditions must all hold, and after them the time. A state that has not been stepped yet cannot
// be left by time, so even a clip of length 0 gets its one write and its cues.
bool Animator::IsDue(const Transition& transition) const {
  for (const auto& [parameter, compare, operand] : transition.conditions) {
    if (!compare(parameters_[parameter].value, operand)) return false;
  }
  if (!transition.after) return true;

  const AnimatorClip& clip = states_[current_].clip;
  // With a length of 2 and `after` at 0.5 the exit lies at 1, slack aside. In a loop, a step from
  // 0.9 to 1.1 crosses it (floor goes from -1 to 0), one from 1.1 to 1.3 does not, and one from
  // 2.9 to 3.1 crosses it again. If a condition fails at that moment, the exit waits for the next
  // pass.
  const double exit = *transition.after * clip.Length() - kTimeSlack;
  if (!stepped_ || time_ < exit) return false;
  // A loop can be left only at that point of a pass.
  return !clip.Loops() ||
         std::floor((time_ - exit) / clip.Length()) != std::floor((time_before_ - exit) / clip.Length());
}

// Remembering must happen before the new state's first write, while the objects still hold what
// the previous state left. The count rises even when the same state is entered again, which is how
// FireCues notices a restart.
void Animator::Enter(int state, float blend) {
  ++entries_;
  current_ = state;
  time_ = time_before_ = 0;
  stepped_ = false;
  blend_ = blend;
  if (blend > 0) states_[state].clip.Remember();
}

/// A clip that has run out writes no more, so tweens and code can take over.
void Animator::Advance(float seconds) {
  AnimatorClip& clip = states_[current_].clip;
  const bool first_step = !std::exchange(stepped_, true);
  time_before_ = std::exchange(time_, time_ + seconds);
  const double length = clip.Length();
  // True only if an earlier step already reached the end. The step that gets there still writes
  // the last values and fires the last cues.
  const bool had_run_out = !clip.Loops() && !first_step && time_before_ + kTimeSlack >= length;

  // A blend longer than its clip keeps writing the end values. Testing the time before this step
  // gives one more write after the blend is over, at full weight.
  if (!had_run_out || time_before_ < blend_) {
    // A loop of length 2 at time 4.5 shows 0.5. Other clips stop at exactly their length, so that
    // the last keys are reached.
    const double clip_time = clip.Loops() ? std::fmod(time_, length) : time_ + kTimeSlack < length ? time_ : length;
    clip.Write(static_cast<float>(clip_time),
               time_ < blend_ ? Eased(Ease::Smooth, static_cast<float>(time_ / blend_)) : 1);
  }
  // The first step starts from -1, because cues at time 0 would otherwise not count as later than
  // its start.
  if (!had_run_out) FireCues(first_step ? -1 : time_before_ + kTimeSlack, time_ + kTimeSlack);
}

/// Those after `from`, up to and including `to`. A loop that is about to be left begins no new pass.
void Animator::FireCues(double from, double to) {
  // A cue may call Play or switch the animator off, and both go through Enter. The remaining cues
  // then belong to a state that has been left, so the loop stops.
  const int entries = entries_;
  const AnimatorClip& clip = states_[current_].clip;
  const double length = clip.Length();
  // Begins with the pass that holds `from`. For a length of 2 and a step from 3.9 to 4.1, the pass
  // starting at 2 fires cues from its last 0.1 seconds, then the one starting at 4 fires those
  // from its first 0.1.
  double pass_start = clip.Loops() && from > 0 ? std::floor(from / length) * length : 0;
  do {
    for (const AnimatorClip::Cue& cue : clip.Cues()) {
      if (pass_start + cue.time > from && pass_start + cue.time <= to) Guard("a call of its clip", this, cue.fire);
      if (entries_ != entries) return;
    }
    pass_start += length;
  } while (clip.Loops() && pass_start <= to && !DueTransition());
}

}  // namespace engine
