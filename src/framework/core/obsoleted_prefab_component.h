#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Qor {

/// Marks a template that must no longer be used: each use logs an error and switches itself off.
/// No shipped scene places it.
class ObsoletedPrefabComponent final : public engine::Component {
 public:
  static void Describe(engine::Fields<ObsoletedPrefabComponent>& fields);

 private:
  void OnFirstFrame() override;

  std::string comment;
};

}  // namespace Qor
