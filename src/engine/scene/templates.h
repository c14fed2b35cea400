#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The tree in the file `name`.template.yaml. It is kept for the run and never wakes, but can be looked at and copied.
/// Empty when there is no such file, and for a broken one, which is also logged.
Ref<Object> LoadTemplate(std::string_view name);

/// The same for a template among the resources: "FadeScreen".
Ref<Object> LoadResourceTemplate(std::string_view name);

/// Copies a template or a live object, with its children and the present values of all described fields. References
/// within the original lead into the copy. The copy keeps its local placement under `parent`, or at the top of the
/// active scene, and has woken on return if it is active there.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});

/// The same, but placed at that world position before it wakes.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Ref<Object> parent = {});

/// Copies the component's whole object and answers with the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
  return Instantiate(&original->GetObject(), placement...)->template Get<T>();
}

}  // namespace engine
