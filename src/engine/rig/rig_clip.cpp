/*
 * Turns a clip's YAML entry into curves, timed picture changes and links to earlier clips, and
 * writes the pose that they give at a time. The constructor settles the length first, since
 * curves, layers and events are fitted to it. Apply runs the chain, then the layers, then the
 * clip's own channels, so the later overwrite the earlier. Times are kept as written, and the
 * speed is applied where time comes in and where events and lengths go out.
 */
#include "engine/rig/rig_clip.h"

#include "engine/rig/rig_file.h"

namespace engine {
namespace {

using Bone = RigPose::Bone;

// Reading and mixing both go by this table, so a bone member left out of it could be neither keyed
// nor blended.
constexpr std::pair<std::string_view, float Bone::*> kBoneChannels[] = {{"x", &Bone::x},
                                                                        {"y", &Bone::y},
                                                                        {"turn", &Bone::turn},
                                                                        {"scale", &Bone::scale},
                                                                        {"squash", &Bone::squash},
                                                                        {"scale-x", &Bone::scale_x},
                                                                        {"scale-y", &Bone::scale_y}};

bool IsSetting(std::string_view key) {
  return key == "length" || key == "speed" || key == "from" || key == "chain" || key == "events";
}

// Looks only among the clips read so far, so clips cannot contain each other in a circle. One that
// overrides an inherited clip may still name it, and gets the older one.
std::shared_ptr<const RigClip> EarlierClip(const Node& name, const RigFile& file) {
  auto clip = file.FindClip(name.Text());
  if (!clip) name.Fail("there is no clip \"{}\" above this one, or in the rig that this extends", name.Text());
  return clip;
}

}  // namespace

void RigPose::MixTowards(const RigPose& other, float weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone goal = other.bones[i];
    // From 350 to 10 the goal becomes 370, so halfway is 360 and not 180.
    if (std::abs(goal.turn - bones[i].turn) > 180) goal.turn = bones[i].turn + TurnBetween(bones[i].turn, goal.turn);
    for (const auto& [name, channel] : kBoneChannels) bones[i].*channel = Mix(bones[i].*channel, goal.*channel, weight);
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& goal = other.slots[i];
    slots[i] = {Mix(slots[i].tint, goal.tint, weight), Mix(slots[i].alpha, goal.alpha, weight), goal.shows};
  }
}

RigClip::RigClip(const Node& node, const RigFile& file) : name_(node.Key()), link_mix_(file.mix) {
  length_ = ReadParts(node, file);
  const auto entries = node.IsText() ? std::span<const Node>{} : node.Entries();
  for (const Node& entry : entries) length_ = std::max(length_, LastKeyTime(entry));

  if (!entries.empty()) {
    Reader reader;
    reader.ReadIfGiven(node, "length", length_);
    reader.ReadIfGiven(node, "speed", speed_);
    // Put as a negation so that a NaN fails too. Length() divides by the speed.
    if (!(length_ >= 0 && speed_ > 0)) node.Fail("a clip's speed must be above 0, and its length no less");
    CheckPassLength(node, Length());  // and each pass that falls into a frame is reported
  }
  for (const Node& entry : entries) {
    if (!IsSetting(entry.Key())) ReadChannel(entry, file);
  }
  FitLayers();
  GatherEvents(entries.empty() ? nullptr : node.Find("events"));
}

/// Answers how long they take.
float RigClip::ReadParts(const Node& node, const RigFile& file) {
  float length = 0;
  // Links follow one another: lengths of 0.5 and 0.7 start at 0 and 0.5, and add up to 1.2.
  for (const Node& name : OneOrMany(node.IsText() ? nullptr : node.Find("chain"))) {
    const auto clip = EarlierClip(name, file);
    chain_.push_back({clip, length, clip->Length()});
    length += clip->Length();
  }
  // Plain text names one other clip, which becomes the only layer. Layers run together, so the
  // longest counts, not the sum.
  for (const Node& name : OneOrMany(node.IsText() ? &node : node.Find("from"))) {
    layers_.push_back({EarlierClip(name, file)});
    length = std::max(length, layers_.back().clip->Length());
  }
  return length;
}

void RigClip::FitLayers() {
  for (Part& layer : layers_) {
    layer.length = length_;
    // In a clip of 1 second, a layer of 0.3 fits 3.33 times and is stretched to 3 passes, while
    // one of 3 seconds is squeezed into a single pass.
    if (layer.clip->Length() > 0)
      layer.passes = std::max(1, static_cast<int>(std::lround(length_ / layer.clip->Length())));
  }
}

void RigClip::ReadChannel(const Node& entry, const RigFile& file) {
  const std::string_view key = entry.Key();
  // The last dot, so a target may have dots itself: "arm.left.turn" is the turn of "arm.left".
  const std::size_t dot = key.rfind('.');
  if (dot == key.npos) entry.Fail("expected length, speed, from, chain, events or a channel like \"{}.turn\"", key);
  const std::string_view target = key.substr(0, dot);
  const std::string_view channel = key.substr(dot + 1);
  Reader reader;

  for (const auto& [name, member] : kBoneChannels) {
    if (name != channel) continue;
    const int bone = file.FindBone(target);
    if (bone < 0) entry.Fail("there is no bone \"{}\"; give its joint under \"bones\"", target);
    bone_channels_.push_back({bone, member, Curve::Read(entry, reader, {length_, Ease::Smooth, Bone{}.*member})});
    return;
  }

  if (channel != "show" && channel != "alpha" && channel != "tint") {
    entry.Fail("a bone has x, y, turn, scale, scale-x, scale-y and squash, and a slot show, tint and alpha; not \"{}\"",
               channel);
  }
  const int slot = file.FindSlot(target);
  if (slot < 0) entry.Fail("there is no slot \"{}\"", target);
  if (channel == "show") {
    ReadShowings(entry, slot, file);
  } else if (channel == "alpha") {
    alphas_.push_back({slot, &RigPose::Slot::alpha, Curve::Read(entry, reader, {length_, Ease::Smooth, 1})});
  } else {
    tints_.push_back({slot, &RigPose::Slot::tint, ColorCurve::Read(entry, reader, {length_, Ease::Smooth})});
  }
}

void RigClip::ReadShowings(const Node& node, int slot, const RigFile& file) {
  ForEachStep(node, length_, [&](float time, const Node& name) {
    // An unknown name also gives -1, the value of kNothing, so only the null test tells hiding
    // from a mistake.
    const int attachment = name.IsNull() ? RigPose::kNothing : file.FindAttachment(slot, name.Text());
    if (attachment < 0 && !name.IsNull()) name.Fail("\"{}\" is not among this slot's pictures", name.Text());
    showings_.push_back({slot, time, attachment});
  });
  // Apply lets later entries overwrite earlier ones, so they must be in order of time.
  std::ranges::stable_sort(showings_, {}, &Showing::time);
}

void RigClip::GatherEvents(const Node* own) {
  const auto add = [this](float time, const std::string& name) { events_.push_back({time / speed_, name}); };
  for (const auto* parts : {&chain_, &layers_}) {
    for (const Part& part : *parts) {
      // A layer of 2 seconds with 2 passes takes 1 for each. An event halfway through its clip
      // lands at 0.5 and 1.5, or at 0.25 and 0.75 if this clip's speed is 2.
      const float each = part.length / static_cast<float>(part.passes);
      for (int pass = 0; pass < part.passes; ++pass) {
        for (const Event& event : part.clip->Events()) {
          add(part.start + each * (static_cast<float>(pass) + InverseLerp(0, part.clip->Length(), event.time)),
              event.name);
        }
      }
    }
  }
  for (const Node& entry : own ? own->Entries() : std::span<const Node>{}) {
    if (ReadKeyTime(entry) > length_) entry.Fail("this event comes after the end of the clip");
    for (const Node& name : OneOrMany(&entry)) add(ReadKeyTime(entry), name.Text());
  }
  std::ranges::stable_sort(events_, {}, &Event::time);
}

void RigClip::Apply(float time, RigPose& pose) const {
  // At the end the exact length is used, so rounding cannot stop short of the last key.
  time = time < Length() ? time * speed_ : length_;
  ApplyChain(time, pose);
  for (const Part& layer : layers_) ApplyPart(layer, time, pose);
  for (const auto& [bone, member, curve] : bone_channels_) pose.bones[bone].*member = curve.At(time);
  for (const auto& [slot, member, curve] : alphas_) pose.slots[slot].*member = curve.At(time);
  for (const auto& [slot, member, curve] : tints_) pose.slots[slot].*member = curve.At(time);
  for (const Showing& showing : showings_) {
    if (showing.time <= time) pose.slots[showing.slot].shows = showing.attachment;
  }
}

/// Each link takes over from the last pose of the one before.
void RigClip::ApplyChain(float time, RigPose& pose) const {
  if (chain_.empty()) return;
  // The first link starts at 0, so with the time held to 0 or more there is always a link before
  // the bound.
  const auto link = std::ranges::upper_bound(chain_, std::max(time, 0.f), {}, &Part::start) - 1;
  // A mix of 0 returns here too, before the division below.
  if (link == chain_.begin() || time >= link->start + link_mix_) return ApplyPart(*link, time, pose);

  // Starts as a copy, so what neither link keys mixes with itself and stays.
  next_link_ = pose;
  ApplyPart(*link, time, next_link_);
  ApplyPart(*(link - 1), time, pose);
  pose.MixTowards(next_link_, Eased(Ease::Smooth, (time - link->start) / link_mix_));
}

void RigClip::ApplyPart(const Part& part, float time, RigPose& pose) {
  const float share = InverseLerp(0, part.length, time - part.start);
  // Halfway through 3 passes is 1.5, so 0.5 of the second. The very end would wrap to 0 and show
  // the first pose, so it is kept at 1.
  const float within_pass = share < 1 ? Wrap(share * static_cast<float>(part.passes), 1) : 1;
  part.clip->Apply(within_pass * part.clip->Length(), pose);
}

}  // namespace engine
