/*
 * Indexes the listed images by name on the first frame, then shows one by hiding the whole list
 * and switching on the match.
 */
#include "game/carservice/tools/help_image_manager.h"

void HelpImageManager::Describe(engine::Fields<HelpImageManager>& fields) {
  fields.Add("images", &HelpImageManager::images);
}

void HelpImageManager::OnFirstFrame() {
  // Of two images with one name, `emplace` keeps the first.
  for (const auto& image : images) dictImages.emplace(image->Name(), image);
}

engine::Ref<engine::Object> HelpImageManager::ShowImage(std::string_view name) {
  // Hiding comes before the lookup, so an unknown name leaves no image showing.
  HideAllImages();
  const auto entry = dictImages.find(name);
  if (entry == dictImages.end()) return {};
  entry->second->SetActive(true);
  return entry->second;
}

void HelpImageManager::HideImage(std::string_view name) {
  if (const auto entry = dictImages.find(name); entry != dictImages.end()) entry->second->SetActive(false);
}

void HelpImageManager::HideAllImages() {
  for (const auto& image : images) image->SetActive(false);
}
