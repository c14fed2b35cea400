#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/scene/object.h"

namespace Qor::Utility {

ENGINE_ENUM(HiddenMenuExtension, int, BuildInfo, Utility, GUILine, GUIBlock, OnClosed);

/// What a module adds to the tester menu, from its `Register…` function. A higher priority comes first, and `name`
/// ("Class.Operation") is for the log.
class HiddenMenuExtensions {
 public:
  /// May append lines.
  using BuildInfo = void (*)(std::string& text);
  using Controls = void (*)(engine::Ref<engine::Object> parent);
  /// Builds below `height`, and answers with the content's new height.
  using Block = float (*)(engine::Ref<engine::Object> content, float height);
  using Closed = void (*)();

  struct Extension {
    HiddenMenuExtension type;
    int priority;
    std::string name;
    std::variant<BuildInfo, Controls, Block, Closed> method;
  };

  static void AddBuildInfo(std::string name, BuildInfo method, int priority = 0);
  /// One control, in a row that it shares with others.
  static void AddUtility(std::string name, Controls method, int priority = 0);
  /// One line of the column of controls.
  static void AddGUILine(std::string name, Controls method, int priority = 0);
  static void AddGUIBlock(std::string name, Block method, int priority = 0);
  static void AddOnClosed(std::string name, Closed method, int priority = 0);

  /// What the button "Rate app" does. Until the rating module has set it, that opens the app's store page.
  static engine::Callback<>& RateApp();

  /// Highest priority first.
  static const std::vector<Extension>& All();
};

}  // namespace Qor::Utility
