#pragma once

#include <optional>
#include <string>

#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/pointer_click_handler.h"

namespace Qor {

/// Opens a web page when clicked.
/// No shipped scene places it.
class OpenURL final : public PointerClickBase {
 public:
  static void Describe(engine::Fields<OpenURL>& fields);

  void Click(const engine::ui::Pointer&) override;

 private:
  std::optional<std::string> URL;  // the settings' site when not given
  std::string overrideForIOS;
};

/// Opens the privacy policy or the terms of use. Its object is switched off when the settings name no such page.
/// No shipped scene places it.
class OpenPolicyURL final : public PointerClickBase {
 public:
  static void Describe(engine::Fields<OpenPolicyURL>& fields);

  const std::string& GetURL() const;
  void Click(const engine::ui::Pointer&) override;

 private:
  void OnFirstFrame() override;

  bool openTermsOfUse = false;
};

/// Lets an area with links out of the app hide while another overlay is on top.
/// No shipped scene places it.
class ExternalLinkComponent final : public engine::Component, public IOrderedView {
 public:
  static void Describe(engine::Fields<ExternalLinkComponent>& fields);

  /// It belongs to the scene and lies beneath every overlay, however late it appears.
  bool IsStatic() const { return is_static; }
  void Show(bool visible) { (visible ? OnExternalLinkShow : OnExternalLinkHide)(); }
  void OnVisibilityChanged(bool visible) override { Show(visible); }

  engine::Actions<> OnExternalLinkShow, OnExternalLinkHide;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool is_static = false;
};

}  // namespace Qor
