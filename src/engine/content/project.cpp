/*
 * Reads object layers from files as names or numbers, resolving names through the `layers` map of
 * the project file.
 */
#include "engine/content/project.h"

#include "engine/content/content.h"

namespace engine {

const Node& Project() { return content::Yaml(kProjectFile); }

std::optional<int> FindLayer(std::string_view name) {
  const Node* named = Project().Require("layers").Find(name);
  // A listed name stands for its number; anything else must itself be a number, so `8` works
  // unlisted.
  const auto layer = ParseNumber<int>(named ? named->Text() : name);
  // An empty optional compares less than 0, so text that is no number also ends up empty.
  return layer >= 0 && layer < kLayerCount ? layer : std::nullopt;
}

int ReadLayer(const Node& node) {
  const auto layer = FindLayer(node.Text());
  if (!layer) node.Fail("unknown layer \"{}\"; name it in project.yaml", node.Text());
  return *layer;
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& mask, Reader&) {
  if (node.IsText()) {
    mask = node.Text() == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(node));
    return;
  }
  // Drops any earlier value, so an empty list means no layers.
  mask = {};
  for (const Node& layer : node.Items()) mask = mask | LayerMask::Only(ReadLayer(layer));
}

}  // namespace engine
