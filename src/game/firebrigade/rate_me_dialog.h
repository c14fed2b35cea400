#pragma once

#include <string>

#include "engine/core/run.h"
#include "engine/scene/component.h"

/// A plain panel that asks for a rating until the player has agreed once. Its buttons call its operations.
/// No shipped scene places it.
class RateMeDialog final : public engine::Component {
 public:
  static inline engine::StaticRef<RateMeDialog> Instance;

  static void Describe(engine::Fields<RateMeDialog>& fields);

  void Init();
  void EnableDialog(bool shown);
  bool IsEnabled() const { return enable; }

  void AskRate() { EnableDialog(need_ask); }
  void RateLater() { EnableDialog(false); }
  void RateNow();
  /// Opens the store, but will ask again.
  void GoToRate();

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override { Init(); }

  engine::Ref<engine::Object> dialog;
  std::string ask_key = "need_ask";
  std::string package_name;

  bool enable = false;
  bool need_ask = false;
};
