/*
 * Binds the fields of the pack settings to the text keys under which they are stored. The keys
 * repeat the member names letter for letter, odd spellings included; changing a key would cut the
 * field off from data saved under the old one.
 */
#include "services/bundles/bundles_settings.h"

namespace Qor::AssetBundles {

void BundleSettings::Describe(engine::Fields<BundleSettings>& fields) {
  // The one entry registered as required: the others can fall back on the defaults in the struct.
  fields.Required("path", &BundleSettings::path);
  fields.Add("versionFolder", &BundleSettings::versionFolder);
  fields.Add("allowRestartAfterErrorAttemts", &BundleSettings::allowRestartAfterErrorAttemts);
  fields.Add("dependentScenesArray", &BundleSettings::dependentScenesArray);
  fields.Add("dependentAllScenes", &BundleSettings::dependentAllScenes);
  fields.Add("localized", &BundleSettings::localized);
  fields.Add("awakePrepare", &BundleSettings::awakePrepare);
  fields.Add("unloadOnOtherScenes", &BundleSettings::unloadOnOtherScenes);
}

void BundlesSettingsData::Describe(engine::Fields<BundlesSettingsData>& fields) {
  fields.Add("manifest_state", &BundlesSettingsData::manifest_state);
  fields.Add("update_manifest_delay", &BundlesSettingsData::update_manifest_delay);
  fields.Add("debug_mode", &BundlesSettingsData::debug_mode);
  fields.Add("wait_network_for_sounds", &BundlesSettingsData::wait_network_for_sounds);
  fields.Add("global_bundle_storage_alernativePath", &BundlesSettingsData::global_bundle_storage_alernativePath);
  fields.Add("bundles", &BundlesSettingsData::bundles);
}

}  // namespace Qor::AssetBundles
