#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Scene;

/// How to make and describe one kind of component.
struct ComponentClass {
  const Description& description;
  Component* (*make)();
};

template <class T>
const ComponentClass& ComponentClassOf() {
  static const ComponentClass kClass{DescriptionOf<T>(), []() -> Component* { return new T(); }};
  return kClass;
}

/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

/// Which objects a search looks at.
enum class Among { Active, All };

/// A named place in a scene's tree that carries components. It is freed only between the phases of a frame, so a plain
/// reference is good for the length of any call; keep a `Ref` for longer.
class Object final : public Tracked {
 public:
  /// An empty, active object under `parent`, or at the top of the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});
  ~Object() override;

  static void Describe(Fields<Object>& fields);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// "Scene/Parent/Name"
  std::string Label() const override;

  // Life

  /// It and all above it are switched on.
  bool IsActive() const { return active_; }
  bool IsSwitchedOn() const { return switched_on_; }
  /// Wakes, enables or disables the components in and below it before returning.
  void SetActive(bool on);
  /// With its children, at the end of this frame. Harmless twice.
  void Destroy();
  /// After that much game time.
  void DestroyAfter(float seconds);
  /// Moves it to the top of the scene that no load removes.
  void KeepAcrossLoads();

  // The tree

  Scene& GetScene() const;
  /// Empty at the top of a scene.
  Ref<Object> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// As the last child. An empty parent means the top of the object's own scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);
  /// True also for the object itself.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when out of range.
  Ref<Object> Child(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Ref<Object>> Children() const;
  /// By a path like "Arm/Hand" or "../Leg", active or not. Empty when there is none.
  Ref<Object> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(parent_->ChildCount()); }

  // Components. `T` may be a base class or an interface.

  /// Wakes it before returning if the object is active.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(ComponentClassOf<T>()));
  }
  Component& Add(const ComponentClass& kind);

  /// Valid until a component is added or removed.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// Empty when there is none.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const;

  /// The object itself comes first and always counts; `Among::Active` passes over children that are switched off.
  template <class T>
  Ref<T> GetInChildren(Among among = Among::Active) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const;
  /// The nearest, starting with the object itself.
  template <class T>
  Ref<T> GetInParents() const;

  /// Visits it and then its descendants, in order, until `visit` answers true. `visit` must not change the tree.
  template <class Visit>
  bool Search(Among among, Visit&& visit) const {
    if (visit(const_cast<Object&>(*this))) return true;
    for (const auto& child : children_) {
      if ((among == Among::All || child->switched_on_) && child->Search(among, visit)) return true;
    }
    return false;
  }

  // Placement. Angles are in degrees, anticlockwise, and read back in [0, 360), exactly as they were set.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x) { SetLocalPosition({x, position_.y, position_.z}); }
  void SetLocalY(float y) { SetLocalPosition({position_.x, y, position_.z}); }
  void SetLocalZ(float z) { SetLocalPosition({position_.x, position_.y, z}); }
  void SetLocalXY(Vec2 point) { SetLocalPosition({point, position_.z}); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Vec2 XY() const { return Vec2(Position()); }
  void SetPosition(Vec3 position);
  void SetX(float x) { SetPosition({x, Position().y, Position().z}); }
  void SetY(float y) { SetPosition({Position().x, y, Position().z}); }
  void SetZ(float z) { SetPosition({XY(), z}); }
  void SetXY(Vec2 point) { SetPosition({point, Position().z}); }
  /// In world space.
  void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }

  Vec3 LocalAngles() const;
  void SetLocalAngles(Vec3 angles);
  Vec3 Angles() const;
  void SetAngles(Vec3 angles);
  /// About z.
  float LocalAngle() const { return LocalAngles().z; }
  void SetLocalAngle(float angle) { SetLocalAngles({angles_.x, angles_.y, angle}); }
  float Angle() const { return Angles().z; }
  void SetAngle(float angle) { SetAngles({0, 0, angle}); }
  void TurnBy(float angle) { SetLocalAngle(Wrap(angles_.z + angle, 360)); }
  /// Made from the angles as they were set, so 360 gives the negative of 0.
  Quat LocalRotation() const { return RotationOf(angles_); }
  Quat Rotation() const;

  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
  /// The product of its own and all above; it ignores the skew of a turned child under a stretched parent.
  Vec3 Scale() const;

  const Matrix& WorldMatrix() const;
  /// Its place, turn and scale in its parent's space.
  Matrix LocalMatrix() const;
  /// Its matrix in the space of `above`, made from the local matrices in between alone: it stays the same to the last
  /// bit while they do, however far `above` moves, where one made through the world is rounded at the size of
  /// `above`'s place. None unless `above` is one of its parents.
  std::optional<Matrix> MatrixWithin(const Object& above) const;
  Vec3 ToWorld(Vec3 local_point) const { return Vec3(WorldMatrix() * Vec4(local_point, 1)); }
  /// An axis whose scale is 0 is taken as unscaled.
  Vec3 ToLocal(Vec3 world_point) const;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class ObjectBuilder;
  friend class Scene;

  explicit Object(std::string name);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(const ComponentClass& kind);
  void MoveUnder(Object& parent, Keep keep);
  void Moved();
  Vec3 UnwrappedAngles() const;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool switched_on_ = true;
  bool active_ = false;
  bool dying_ = false;

  Object* parent_ = nullptr;  // null only for a scene's nameless top
  Scene* scene_ = nullptr;    // set only on that top
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const AssetList> assets_;  // of the file whose root it is

  Vec3 position_;
  Vec3 angles_;
  Vec3 scale_{1};
  mutable Matrix world_;
  mutable bool world_is_stale_ = true;
};

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
  std::vector<Ref<T>> all;
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
  }
  return all;
}

template <class T>
Ref<T> Object::GetInChildren(Among among) const {
  Ref<T> found;
  Search(among, [&](const Object& object) {
    found = object.Get<T>();
    return bool{found};
  });
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Among among) const {
  std::vector<Ref<T>> all;
  Search(among, [&](const Object& object) {
    for (const Ref<T>& found : object.GetAll<T>()) all.push_back(found);
    return false;
  });
  return all;
}

template <class T>
Ref<T> Object::GetInParents() const {
  const Ref<T> found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

/// A path, or the name of a template. For a component, that object must carry a `T`.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& ref, Reader& reader) {
    if (node.IsNull()) {
      ref = nullptr;
    } else if constexpr (std::same_as<T, Object>) {
      ref = &reader.FindObject(node);
    } else {
      ref = reader.FindObject(node).template Get<T>();
      if (!ref) node.Fail("\"{}\" carries no {}", node.Text(), TypeName(typeid(T)));
    }
  }

  static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    const auto copy = remap.find(from.Life().Target());
    to = copy == remap.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
  }
};

}  // namespace engine
