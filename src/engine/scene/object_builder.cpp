/*
 * Builds sleeping object trees from parsed YAML, or by copying a tree that exists. Shape goes down
 * through a file, making objects and attaching components, but leaves the fields in pending_;
 * Finish then fills them and calls OnLoaded. A "template" key is expanded into the object being
 * shaped, while a field that names a template gets the shared one that FindTemplate keeps on the
 * shelf. Pending mentions hold addresses of YAML nodes, so parsed files have to stay in memory
 * until Finish ends.
 */
#include "engine/scene/object_builder.h"

#include <utility>

#include <fmt/ranges.h>

#include "engine/content/project.h"
#include "engine/core/run.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Templates live in a scene that is never opened.
struct Shelf {
  Scene scene{"Templates"};
  std::map<std::string, Object*, std::less<>> by_name;
};

PerRun<Shelf> shelf;

std::string TemplateFile(std::string_view name) { return fmt::format("{}{}", name, kTemplateSuffix); }

[[noreturn]] void FailNoTemplate(const Node& name) {
  name.Fail("there is no {}; a path to an object starts with \".\" or \"/\"", TemplateFile(name.Text()));
}

const ComponentClass& ClassOf(const Node& fields) {
  const Registry& registry = Registry::Current();
  if (const ComponentClass* kind = registry.FindClass(fields.Key())) return *kind;
  const auto alike = registry.ClassesLike(fields.Key());
  if (alike.empty()) fields.Fail("unknown class \"{}\"; add it in its module's Register function", fields.Key());
  fields.Fail("unknown class \"{}\"; did you mean {}?", fields.Key(), fmt::join(alike, " or "));
}

}  // namespace

void ObjectBuilder::ReadScene(std::string_view file, Scene& scene) {
  const Node& node = content::Yaml(fmt::format("{}{}", file, kSceneSuffix));
  node.AllowOnly({"preload", "objects"});
  ObjectBuilder builder;
  for (const Node& root : node.Require("objects").Items()) builder.Shape(root, NewChild(scene.Top(), ""), scene.Top());
  builder.Finish(scene.Top());

  bool preload = true;
  builder.ReadIfGiven(node, "preload", preload);
  // Without the list AssetsOf no longer reports what this file needs. Finish sets it, so this has
  // to come after.
  if (!preload) scene.Top().assets_.reset();
}

Object* ObjectBuilder::FindTemplate(std::string_view name) {
  if (const auto found = shelf->by_name.find(name); found != shelf->by_name.end()) return found->second;
  const std::string file = TemplateFile(name);
  if (!content::Find(file)) return nullptr;

  // It is listed before its fields are read, since those may refer to the template itself.
  Object& root = NewChild(shelf->scene.Top(), std::string(name.substr(name.rfind('/') + 1)));
  const auto entry = shelf->by_name.emplace(name, &root).first;
  try {
    ObjectBuilder builder;
    builder.Shape(content::Yaml(file), root, root);
    builder.Finish(root);
  } catch (...) {
    // A half-built template must not be found by the next caller, so it leaves both the list and
    // the tree.
    shelf->by_name.erase(entry);
    root.Detach();
    throw;
  }
  return &root;
}

Object& ObjectBuilder::NewChild(Object& parent, std::string name) {
  return parent.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
}

// Shape nests, so an error passes through here once for each enclosing object: the innermost adds
// its label, the outer ones see blamed_ and pass it on. FindTemplate uses a builder of its own, so
// an error in a template names the object there and then the one whose field asked for it.
template <class Step>
void ObjectBuilder::Blame(const Object& object, Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    if (std::exchange(blamed_, true)) throw;
    throw ContentError(fmt::format("{} (in {})", error.what(), object.Label()), error.located());
  }
}

// The order decides who wins: the template comes first and this node's own keys overwrite it.
// Overrides are looked up before this node's own children exist. They keep file_root, so "/" in
// them means the root of the file they are written in, not the template's.
void ObjectBuilder::Shape(const Node& node, Object& object, Object& file_root) {
  Blame(object, [&] {
    if (const Node* name = node.Find("template")) Expand(*name, object);
    Place(node, object);
    if (const Node* with = node.Find("with")) {
      for (const Node& fields : with->Entries()) AddMention(fields, object, file_root);
    }
    if (const Node* overrides = node.Find("override")) {
      for (const Node& changes : overrides->Entries()) {
        const Ref<Object> inner = object.Find(changes.Key());
        if (!inner) changes.Fail("there is no \"{}\" to override", changes.Key());
        Shape(changes, *inner, file_root);
      }
    }
    if (const Node* children = node.Find("children")) {
      for (const Node& child : children->Items()) Shape(child, NewChild(object, ""), file_root);
    }
  });
}

void ObjectBuilder::Expand(const Node& template_name, Object& object) {
  const std::string& name = template_name.Text();
  if (!content::Find(TemplateFile(name))) FailNoTemplate(template_name);
  // A template that names itself, directly or through others, would otherwise recurse without end.
  if (std::ranges::count(open_templates_, name)) template_name.Fail("{} contains itself", name);
  // "props/Crate" gives "Crate". Without a slash rfind returns npos, and npos + 1 is 0, so the
  // whole text is taken.
  if (object.name_.empty()) object.name_ = name.substr(name.rfind('/') + 1);
  open_templates_.push_back(name);
  Shape(content::Yaml(TemplateFile(name)), object, object);
  open_templates_.pop_back();
}

void ObjectBuilder::Place(const Node& node, Object& object) {
  // Read before the key check, so that an error about a stray key already shows the object's own
  // name.
  ReadIfGiven(node, "name", object.name_);
  node.AllowOnly(
      {"name", "template", "active", "tag", "layer", "at", "angle", "scale", "with", "override", "children"});
  ReadIfGiven(node, "active", object.switched_on_);
  ReadIfGiven(node, "tag", object.tag_);
  ReadIfGiven(node, "at", object.position_);
  ReadIfGiven(node, "scale", object.scale_);
  if (const Node* layer = node.Find("layer")) object.layer_ = ReadLayer(*layer);
  if (const Node* angle = node.Find("angle")) {
    object.angles_ = angle->IsText() ? Vec3{0, 0, Read<float>(*angle)} : Read<Vec3>(*angle);
  }
}

void ObjectBuilder::AddMention(const Node& fields, Object& object, Object& file_root) {
  const ComponentClass& kind = ClassOf(fields);
  // If a template gives an object some component and the scene's "with" names the same class, the
  // second mention joins the first Pending, behind it, and nothing new is attached. The lookup in
  // pending_ is unchecked, so each component found here needs an entry there.
  const auto earlier = std::ranges::find(object.components_, &kind, &Component::class_);
  Pending& pending = earlier == object.components_.end()
                         ? pending_.emplace_back(&object.Attach(kind))
                         : *std::ranges::find(pending_, earlier->get(), &Pending::component);
  pending.mentions.push_back({&fields, &file_root});
}

void ObjectBuilder::ReadFields(const Pending& pending) {
  Component& component = *pending.component;
  const Description& description = component.GetDescription();
  holder_ = component.object_;
  std::vector<const Node*> maps;
  for (const Mention& mention : pending.mentions) {
    // What "/" means depends on the file a mention stands in, so this changes from one to the next
    // while holder_ stays.
    file_root_ = mention.file_root;
    for (const Node& entry : mention.fields->Entries()) {
      if (entry.Key() == "enabled" && !description.FindField("enabled")) {
        Read(entry, component.enabled_);
      } else {
        description.ReadField(entry, Instance(component), *this);
      }
    }
    maps.push_back(mention.fields);
  }
  // Checked over all mentions together, so a required field may be given by the template and left
  // out where it is used.
  description.CheckRequired(maps);
}

void ObjectBuilder::Finish(Object& root) {
  for (const Pending& pending : pending_) Blame(pending.component->GetObject(), [&] { ReadFields(pending); });
  // Taken after the fields, since reading them is what calls Needs.
  root.assets_ = std::make_shared<const AssetList>(Needed());

  for (Component* component : ComponentsOf(root)) {
    try {
      component->OnLoaded();
    } catch (const std::exception& error) {
      // A located error keeps its place and gains the object's name. Any other is pinned to the
      // component's last mention.
      const auto* content = dynamic_cast<const ContentError*>(&error);
      if (content && content->located()) {
        throw ContentError(fmt::format("{} (in {})", error.what(), component->object_->Label()), true);
      }
      const Node& fields = *std::ranges::find(pending_, component, &Pending::component)->mentions.back().fields;
      fields.Fail("{} (in {})", error.what(), component->object_->Label());
    }
  }
}

Object& ObjectBuilder::FindObject(const Node& path) {
  const std::string& text = path.Text();
  if (text.starts_with('.') || text.starts_with('/')) {
    const Ref<Object> found = (text[0] == '/' ? file_root_ : holder_)->Find(text);
    if (!found || !found->IsWithin(*file_root_)) path.Fail("there is no object \"{}\" in this file", text);
    return *found;
  }
  Object* found = FindTemplate(text);
  if (!found) FailNoTemplate(path);
  // Whoever refers to a template needs its assets too. One that refers to itself has no list yet,
  // which AssetsOf allows for.
  for (const Ref<Asset>& asset : AssetsOf(*found)) Needs(asset);
  return *found;
}

// Fields are copied only once remap holds all the twins, so that references within the tree can be
// turned to the copies whatever their order. OnLoaded waits until all fields are in place.
Object& ObjectBuilder::Copy(const Object& original, Object& parent) {
  Remap remap;
  std::unique_ptr<Object> shape = CopyShape(original, remap);
  Object& copy = parent.Adopt(std::move(shape));
  for (const Component* from : ComponentsOf(original)) {
    if (const auto to = remap.find(from); to != remap.end()) {
      from->GetDescription().Copy(Instance(*from), Instance(*to->second), remap);
    }
  }
  for (Component* component : ComponentsOf(copy)) component->OnLoaded();
  return copy;
}

std::unique_ptr<Object> ObjectBuilder::CopyShape(const Object& original, Remap& remap) {
  std::unique_ptr<Object> copy(new Object(original.name_));
  remap[&original] = copy.get();
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->switched_on_ = original.switched_on_;
  copy->position_ = original.position_;
  copy->angles_ = original.angles_;
  copy->scale_ = original.scale_;
  copy->assets_ = original.assets_;
  for (const auto& component : original.components_) {
    if (component->doomed_) continue;
    Component& twin = copy->Attach(*component->class_);
    twin.enabled_ = component->enabled_;
    remap[component.get()] = &twin;
  }
  for (const auto& child : original.children_) copy->Adopt(CopyShape(*child, remap));
  return copy;
}

// The list is made beforehand, so what OnLoaded adds does not upset the walk and is not visited by
// it.
std::vector<Component*> ObjectBuilder::ComponentsOf(const Object& root) {
  std::vector<Component*> all;
  root.Search(Among::All, [&](const Object& object) {
    for (const auto& component : object.components_) all.push_back(component.get());
    return false;
  });
  return all;
}

AssetList ObjectBuilder::AssetsOf(const Object& root) {
  AssetList all;
  root.Search(Among::All, [&](const Object& object) {
    // Objects that are not the root of a file have no list. An asset needed by two files appears
    // twice.
    if (object.assets_) std::ranges::copy_if(*object.assets_, std::back_inserter(all), &Ref<Asset>::operator bool);
    return false;
  });
  return all;
}

}  // namespace engine
