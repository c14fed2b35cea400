/*
 * Keeps the tree of objects: each parent owns its children and components, and children point back
 * to their parent. Moves go through `Detach` and `Adopt`, which hand over ownership, while changes
 * of activity and destruction are left to `Lifecycle`. A scene's top has no parent, which is where
 * walks upwards stop.
 */
#include "engine/scene/object.h"

#include "engine/content/project.h"
#include "engine/core/timed_calls.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() { EndLife(); }

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& under = parent ? *parent : scenes::Active().Top();
  Object& object = under.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  // Set directly, without `Refresh`, because a new object has no components to wake.
  object.active_ = under.active_;
  return &object;
}

void Object::Describe(Fields<Object>& fields) { fields.Operation("SetActive", &Object::SetActive); }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
  layer_ = layer;
}

std::string Object::Label() const {
  // Built from the top down: the top gives the scene's name, so Hand under Arm in Level reads
  // "Level/Arm/Hand".
  if (parent_) return parent_->Label() + "/" + name_;
  return scene_ ? scene_->Name() : name_;
}

void Object::SetActive(bool on) {
  switched_on_ = on;
  Lifecycle::Refresh(*this);
}

void Object::Destroy() { Lifecycle::Doom(*this); }

void Object::DestroyAfter(float seconds) {
  if (seconds <= 0) return Destroy();
  CallAfter(this, {this, &Object::Destroy}, seconds);
}

void Object::KeepAcrossLoads() { MoveUnder(scenes::Kept().Top(), Keep::World); }

Scene& Object::GetScene() const { return parent_ ? parent_->GetScene() : *scene_; }

void Object::SetParent(Ref<Object> parent, Keep keep) { MoveUnder(parent ? *parent : GetScene().Top(), keep); }

void Object::MoveUnder(Object& parent, Keep keep) {
  // A dying object stays where it is, so that it cannot slip out of the tree being destroyed.
  if (&parent == parent_ || dying_) return;
  if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot become its own descendant", Label()));

  // Read before the object leaves its old parent, since the world values depend on it.
  const Vec3 position = Position();
  const Vec3 angles = UnwrappedAngles();
  const Vec3 scale = Scale();
  parent.Adopt(Detach());
  Moved();
  if (keep == Keep::World) {
    const Vec3 parent_scale = parent.Scale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2. Where the
      // parent's scale is 0 no local value can restore it, so the old one stays.
      if (parent_scale[axis] != 0) scale_[axis] = scale[axis] / parent_scale[axis];
    }
    SetAngles(angles);
    SetPosition(position);
  }
  // Walked by index because a hook may add components, which can move the list.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged(keep);
  // The new parent may differ in activity, so hooks for waking, enabling or disabling run after
  // the move is complete.
  Lifecycle::Refresh(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<Object> Object::Find(std::string_view path) const {
  auto* at = const_cast<Object*>(this);
  for (const std::string_view step : Split(path, '/')) {
    if (step == "..") {
      at = at->parent_;
    } else if (step != "." && !step.empty()) {
      // Among children with the same name, the first in sibling order is taken.
      const auto child = std::ranges::find(at->children_, step, &Object::name_);
      at = child == at->children_.end() ? nullptr : child->get();
    }
    if (!at) return {};
  }
  // The top of a scene can be passed through but is not an answer: from an object directly under
  // it, ".." finds nothing and "../Leg" finds a sibling.
  return at->parent_ ? at : nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  const auto from = parent_->children_.begin() + SiblingIndex();
  // `MoveToLast` passes the child count, one past the end, and relies on the clamp.
  const auto to = parent_->children_.begin() + Clamp(index, 0, parent_->ChildCount() - 1);
  // Rotating shifts just the siblings in between. Of A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C; moving to the same place changes nothing.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Component& Object::Add(const ComponentClass& kind) {
  Component& component = Attach(kind);
  // Comes before `Introduce`, so that fields are checked before the component can wake.
  component.OnLoaded();
  Lifecycle::Introduce(component);
  return component;
}

Component& Object::Attach(const ComponentClass& kind) {
  Component& component = *components_.emplace_back(kind.make());
  // Filled in after `make` has run the constructor, which is why a constructor cannot reach its
  // object.
  component.object_ = this;
  component.class_ = &kind;
  return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Moved out before the slot is erased, or erasing would destroy the object. The caller now owns
  // it, and dropping the result frees the whole branch.
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

}  // namespace engine
