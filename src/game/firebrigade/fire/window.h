#pragma once

#include "engine/scene/component.h"

/// One window of a burning house.
class Window final : public engine::Component {
 public:
  void WindowTap() {}
};
