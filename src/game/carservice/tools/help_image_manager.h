#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Pictures that show where a tool belongs, one at a time. They are known by their objects' names.
class HelpImageManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<HelpImageManager>& fields);

  /// Hides the others. Empty when no image has that name.
  engine::Ref<engine::Object> ShowImage(std::string_view name);
  void HideImage(std::string_view name);
  void HideAllImages();

 private:
  void OnFirstFrame() override;

  std::vector<engine::Ref<engine::Object>> images;
  std::map<std::string, engine::Ref<engine::Object>, std::less<>> dictImages;
};
