/*
 * Finds templates by name and copies trees into a scene. Both `Instantiate` forms build the copy
 * first and refresh its lifecycle last, so that it wakes with everything already set.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Object& CopyUnder(const Object& original, Ref<Object> parent) {
  return ObjectBuilder::Copy(original, parent ? *parent : scenes::Active().Top());
}

}  // namespace

Ref<Object> LoadTemplate(std::string_view name) {
  try {
    return ObjectBuilder::FindTemplate(name);
  } catch (const ContentError& error) {
    // Only content errors end here; any other exception reaches the caller.
    log::Fault("{}", error.what());
    return {};
  }
}

Ref<Object> LoadResourceTemplate(std::string_view name) {
  return LoadTemplate(fmt::format("{}{}", content::kResources, name));
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  Object& copy = CopyUnder(*original, parent);
  Lifecycle::Refresh(copy);
  return &copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Ref<Object> parent) {
  Object& copy = CopyUnder(*original, parent);
  // Before `Refresh`, or the copy would wake at the placement of its original.
  copy.SetPosition(position);
  Lifecycle::Refresh(copy);
  return &copy;
}

}  // namespace engine
