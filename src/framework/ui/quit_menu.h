#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Qor {

class WarningPanel;

/// Asks whether to quit when the back key is pressed.
class QuitMenu final : public engine::Component {
 public:
  static void Describe(engine::Fields<QuitMenu>& fields);

  /// Closes the question instead, if it is still on the screen.
  void ShowQuitDialogue();
  void HideDialogue();

 private:
  void OnEnable() override;
  void OnKey(engine::Key key);

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  engine::Ref<WarningPanel> panel;
};

}  // namespace Qor
