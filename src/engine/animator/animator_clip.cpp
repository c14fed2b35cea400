/*
 * Turns the content of one clip into channels, which follow curves and can be blended, and cues,
 * which happen at a moment. Objects, fields and values are looked up while the clip is built, so
 * mistakes in a file show up at loading and playing needs no lookups by name. The animator then
 * calls Remember and Write for the channels and fires the cues itself. Targets may be destroyed
 * before the clip is, so channels and cues that set values check for that before touching them.
 */
#include "engine/animator/animator_clip.h"

#include "engine/scene/actions.h"
#include "engine/tween/curve.h"

namespace engine {
namespace {

/// Reads a clip on behalf of the object that carries the animator.
class ClipReader final : public Reader {
 public:
  explicit ClipReader(Object& object) : object_(object) {}

  Object& FindObject(const Node& path) override { return ObjectAt(path, path.Text()); }
  Object& Holder(const Node&) override { return object_; }

  // The path is passed apart from the node because it can be the node's text, as in a reference,
  // or its key, as in a clip's entries. The node serves to say where the error is.
  Object& ObjectAt(const Node& where, std::string_view path) const {
    const Ref<Object> found = object_.Find(path);
    if (!found) where.Fail("there is no object \"{}\" as seen from \"{}\"", path, object_.Name());
    return *found;
  }

 private:
  Object& object_;
};

// The two functions may hold bare pointers into the owner, so neither is called once the owner is
// gone.
template <class T>
class CurveChannel final : public AnimatorClip::Channel {
 public:
  CurveChannel(Owner owner, std::function<T()> get, std::function<void(T)> set, CurveOf<T> curve)
      : owner_(owner), get_(std::move(get)), set_(std::move(set)), curve_(std::move(curve)) {}

  void Remember() override {
    if (owner_.IsAlive()) before_ = get_();
  }
  void Write(float time, float weight) override {
    if (owner_.IsAlive()) set_(Mix(before_, curve_.At(time), weight));
  }

 private:
  Owner owner_;
  std::function<T()> get_;
  std::function<void(T)> set_;
  CurveOf<T> curve_;
  // Holds a default value until Remember is called, so a weight below 1 makes sense only after
  // that.
  T before_{};
};

/// One or two axes of an object's local placement.
struct Placement {
  std::string_view name;
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
  int first_axis, last_axis;
};

// "scale" reads x and sets x and y alike, leaving z as it is. Just the first and last axis are
// written, so a range of three would miss the middle one.
constexpr Placement kPlacements[] = {
    {"x", &Object::LocalPosition, &Object::SetLocalPosition, 0, 0},
    {"y", &Object::LocalPosition, &Object::SetLocalPosition, 1, 1},
    {"z", &Object::LocalPosition, &Object::SetLocalPosition, 2, 2},
    {"angle", &Object::LocalAngles, &Object::SetLocalAngles, 2, 2},
    {"scale", &Object::LocalScale, &Object::SetLocalScale, 0, 1},
    {"scale-x", &Object::LocalScale, &Object::SetLocalScale, 0, 0},
    {"scale-y", &Object::LocalScale, &Object::SetLocalScale, 1, 1},
};

bool IsPath(const Node& entry) { return entry.Key().starts_with('.'); }

// The length of a clip that gives none: with keys up to 0.5 and a call at 0.8 it is 0.8.
float TimeOfLastKey(const Node& clip) {
  float last = 0;
  for (const Node& entry : clip.Entries()) {
    if (entry.Key() == "calls") last = std::max(last, LastKeyTime(entry));
    if (!IsPath(entry)) continue;
    for (const Node& keys : entry.Entries()) last = std::max(last, LastKeyTime(keys));
  }
  return last;
}

}  // namespace

AnimatorClip::AnimatorClip(const Node& node, Object& object) : length_(TimeOfLastKey(node)) {
  ClipReader reader(object);
  reader.ReadIfGiven(node, "length", length_);
  reader.ReadIfGiven(node, "loop", loops_);
  // A length of 0 is fine for a clip that sets values once. A loop must be longer, since the
  // animator divides by its length. The negated form refuses NaN as well.
  if (!(length_ > 0 || (length_ == 0 && !loops_))) node.Fail("this clip needs a \"length\" above 0");
  CheckPassLength(node, length_);

  // The length has to be final by now, as curves and steps are read against it. "next" is let
  // through because an animator passes its whole state here and reads the transitions itself.
  for (const Node& entry : node.Entries()) {
    if (IsPath(entry)) {
      for (const Node& keys : entry.Entries()) ReadKeys(keys, reader.ObjectAt(entry, entry.Key()), reader);
    } else if (entry.Key() == "calls") {
      ReadCalls(entry, reader);
    } else if (entry.Key() != "length" && entry.Key() != "loop" && entry.Key() != "next") {
      entry.Fail("expected length, loop, calls, next or a path like \"./{}\"", entry.Key());
    }
  }
  // Stable, so cues at the same time fire in the order in which they were added. After sorting,
  // the last cue is the latest, and checking that one covers them all.
  std::ranges::stable_sort(cues_, {}, &Cue::time);
  if (!cues_.empty() && cues_.back().time > length_) node.Fail("a key or call comes after the end of this clip");
}

// A key is tried as "active", then as a placement, then as a component's field. Being active has
// no values in between, so it becomes cues instead of a channel.
void AnimatorClip::ReadKeys(const Node& entry, Object& target, Reader& reader) {
  if (entry.Key() == "active") {
    return AddSteps(entry, [&](const Node& value) {
      return [object = Ref(&target), on = reader.Read<bool>(value)] { object ? object->SetActive(on) : void(); };
    });
  }
  const auto placement = std::ranges::find(kPlacements, entry.Key(), &Placement::name);
  if (placement == std::end(kPlacements)) return ReadFieldKeys(entry, target, reader);

  // The bare reference to the target is covered by the channel, which has the target as its owner
  // and asks whether it is alive first.
  const auto get = [&target, placement] {
    const float value = (target.*placement->get)()[placement->first_axis];
    return placement->name == "angle" ? TurnBetween(0, value) : value;
  };
  const auto set = [&target, placement](float value) {
    // The present vector is read again at each write, so separate channels for x and y of one
    // object do not undo each other.
    Vec3 whole = (target.*placement->get)();
    whole[placement->first_axis] = whole[placement->last_axis] = value;
    (target.*placement->set)(whole);
  };
  AddChannel<float>(entry, reader, &target, get, set);
}

void AnimatorClip::ReadFieldKeys(const Node& entry, Object& target, Reader& reader) {
  const std::string_view key = entry.Key();
  // Split at the last dot, so the class part may contain dots itself: "A.B.speed" means the field
  // "speed" of "A.B".
  const std::size_t dot = key.rfind('.');
  if (dot == key.npos)
    entry.Fail("expected x, y, z, angle, scale, scale-x, scale-y, active or Class.field, not \"{}\"", key);

  // With several components of the same class, the first one is meant.
  for (const auto& component : target.Components()) {
    if (component->GetDescription().name != key.substr(0, dot)) continue;
    const Field* field = component->GetDescription().FindField(key.substr(dot + 1));
    if (!field) entry.Fail("{} has no field \"{}\"", key.substr(0, dot), key.substr(dot + 1));
    if (AddChannelIfOfType<float>(entry, reader, *component, *field) ||
        AddChannelIfOfType<Color>(entry, reader, *component, *field) ||
        AddChannelIfOfType<Vec2>(entry, reader, *component, *field) ||
        AddChannelIfOfType<Vec3>(entry, reader, *component, *field)) {
      return;
    }
    // A field of another type cannot follow a curve, so its values are set in steps. Each value is
    // read once at loading and shared by copies of the cue, which copies it into the field
    // whenever it fires.
    return AddSteps(entry, [&](const Node& node) {
      const std::shared_ptr<void> value = field->type->make();
      field->type->read(node, value.get(), reader);
      return [owner = Ref(component.get()), field, value] {
        if (owner) field->type->copy(value.get(), field->In(Instance(*owner)), {});
      };
    });
  }
  entry.Fail("\"{}\" carries no {}", target.Name(), key.substr(0, dot));
}

// An entry's key is the time, and below it stand one or more calls, which get a cue each.
void AnimatorClip::ReadCalls(const Node& node, Reader& reader) {
  for (const Node& entry : node.Entries()) {
    for (const Node& call : OneOrMany(&entry)) {
      cues_.push_back({ReadKeyTime(entry), [call = reader.Read<Call>(call)] { call(); }});
    }
  }
}

template <class T>
void AnimatorClip::AddChannel(const Node& entry, Reader& reader, Owner owner, std::function<T()> get,
                              std::function<void(T)> set) {
  // `get` must be called before the next line moves it away. It supplies the value that the target
  // has at loading.
  auto curve = CurveOf<T>::Read(entry, reader, {length_, Ease::Smooth, get()});
  channels_.push_back(std::make_unique<CurveChannel<T>>(owner, std::move(get), std::move(set), std::move(curve)));
}

// False tells the caller to try another type. Comparing type ids first is what makes the cast
// below valid.
template <class T>
bool AnimatorClip::AddChannelIfOfType(const Node& entry, Reader& reader, Component& component, const Field& field) {
  if (field.type->id != typeid(T)) return false;
  T* const place = static_cast<T*>(field.In(Instance(component)));
  AddChannel<T>(
      entry, reader, &component, [place] { return *place; }, [place](T value) { *place = value; });
  return true;
}

// `setter_of` runs at loading, once for each step; what it returns runs during play. The cues are
// added unsorted, and the constructor orders them afterwards.
void AnimatorClip::AddSteps(const Node& node, const std::function<std::function<void()>(const Node&)>& setter_of) {
  ForEachStep(node, length_, [&](float time, const Node& value) { cues_.push_back({time, setter_of(value)}); });
}

void AnimatorClip::Remember() {
  for (const auto& channel : channels_) channel->Remember();
}

void AnimatorClip::Write(float time, float weight) {
  for (const auto& channel : channels_) channel->Write(time, weight);
}

}  // namespace engine
