#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

inline constexpr std::string_view kSceneSuffix = ".scene.yaml";
inline constexpr std::string_view kTemplateSuffix = ".template.yaml";

/// Makes sleeping trees of objects, from files or from other trees. Internal to this module.
///
/// A file is built in passes: all objects and components, then their fields, so that references can point anywhere,
/// then every `OnLoaded`. Whatever is wrong throws a `ContentError` that names file, line and object.
class ObjectBuilder final : private Reader {
 public:
  static void ReadScene(std::string_view file, Scene& scene);
  /// Null when there is no such file.
  static Object* FindTemplate(std::string_view name);
  static Object& Copy(const Object& original, Object& parent);

  /// Those of every file that has an object in the tree.
  static AssetList AssetsOf(const Object& root);

 private:
  /// One mention of a component in a file. A template's comes before those that override it.
  struct Mention {
    const Node* fields;
    Object* file_root;  // what "/" means there
  };
  struct Pending {
    Component* component;
    std::vector<Mention> mentions;
  };

  static Object& NewChild(Object& parent, std::string name);
  static std::unique_ptr<Object> CopyShape(const Object& original, Remap& remap);
  static std::vector<Component*> ComponentsOf(const Object& root);

  template <class Step>
  void Blame(const Object& object, Step step);
  void Shape(const Node& node, Object& object, Object& file_root);
  void Expand(const Node& template_name, Object& object);
  void Place(const Node& node, Object& object);
  void AddMention(const Node& fields, Object& object, Object& file_root);
  void ReadFields(const Pending& pending);
  void Finish(Object& root);

  Object& FindObject(const Node& path) override;
  Object& Holder(const Node&) override { return *holder_; }

  std::vector<Pending> pending_;
  std::vector<std::string_view> open_templates_;
  Object* holder_ = nullptr;
  Object* file_root_ = nullptr;
  bool blamed_ = false;
};

}  // namespace engine
