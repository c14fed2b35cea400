/*
 * Shows or hides the rating panel by a flag kept in the preferences, where 1 means ask and 0 means
 * the player has agreed. `Init` loads it into `need_ask`, which `AskRate` then goes by.
 */
#include "game/firebrigade/rate_me_dialog.h"

#include "engine/core/prefs.h"
#include "game/firebrigade/store_pages.h"

using namespace engine;

void RateMeDialog::Describe(Fields<RateMeDialog>& fields) {
  fields.Required("dialog", &RateMeDialog::dialog);
  fields.Add("ask_key", &RateMeDialog::ask_key);
  fields.Add("package_name", &RateMeDialog::package_name);
  fields.Operation("AskRate", &RateMeDialog::AskRate);
  fields.Operation("RateLater", &RateMeDialog::RateLater);
  fields.Operation("RateNow", &RateMeDialog::RateNow);
  fields.Operation("GoToRate", &RateMeDialog::GoToRate);
}

void RateMeDialog::Init() {
  EnableDialog(false);
  if (!Prefs::Has(ask_key)) Prefs::SetInt(ask_key, 1);
  need_ask = Prefs::GetInt(ask_key) == 1;
}

void RateMeDialog::EnableDialog(bool shown) {
  enable = shown;
  dialog->SetActive(shown);
}

void RateMeDialog::RateNow() {
  need_ask = false;
  // Both copies change: `need_ask` silences this run, and the stored 0 the later ones.
  Prefs::SetInt(ask_key, 0);
  GoToRate();
}

void RateMeDialog::GoToRate() {
  StorePages::Open(package_name);
  EnableDialog(false);
}
