#pragma once

#include "engine/content/codec.h"
#include "engine/scene/templates.h"

namespace engine {

/// A field that names a template which may well stay unused, such as one of several to choose from. Unlike a `Ref`, it
/// does not bring the template's pictures in with the scene: they load when a copy is first drawn.
template <class T>
struct SpareTemplate {
  Ref<T> original;
};

template <class T>
struct Codec<SpareTemplate<T>> {
  static void Read(const Node& node, SpareTemplate<T>& spare, Reader&) {
    const Ref<Object> root = LoadTemplate(node.Text());
    if (!root) node.Fail("there is no template \"{}\"", node.Text());
    spare.original = root->Get<T>();
    if (!spare.original) node.Fail("the template \"{}\" lacks the component that this field needs", node.Text());
  }
};

}  // namespace engine
