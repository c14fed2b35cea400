#pragma once

#include "engine/scene/component.h"

namespace Qor {

/// The object that carries all services through the scene changes, and its overlay canvas. Each is made on first use.
class ServiceContainer {
 public:
  static engine::Ref<engine::Object> gameObject();
  /// "ServiceCanvas", which is drawn over every scene.
  static engine::Ref<engine::Object> canvas();

  static void CheckContainer();
  static void CheckCanvas();

  template <class T>
  static engine::Ref<T> AddComponent() {
    return gameObject()->Add<T>();
  }

  template <class T>
  static engine::Ref<T> AddComponentUI() {
    return canvas()->Add<T>();
  }

  static engine::Ref<engine::Object> Instantiate(engine::Ref<engine::Object> original);
  /// `put_first` draws the copy beneath the overlays that are already there; otherwise it is drawn over them.
  static engine::Ref<engine::Object> InstantiateUI(engine::Ref<engine::Object> original, bool put_first = false);
};

}  // namespace Qor
