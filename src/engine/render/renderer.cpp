/*
 * Keeps a run's sorting layers and its list of renderers, and tells which renderers are in view. A
 * sorting layer is held as its distance from "Default" in the project's list, so two layers
 * compare as two numbers, and the list is needed only to turn names into layers and back.
 * Renderers join the roster as they are constructed; RaiseViewEvents walks it once a call and
 * compares IsInView with the answer of the check before.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

// With the list Back, Default, Front, default_index is 1, so Back is held as -1 and Front as 1. A
// list without Default gets it at the front, below all the others. Of a name listed twice, the
// first place counts.
struct SortingLayers {
  SortingLayers() {
    Reader().ReadIfGiven(Project(), "sorting_layers", names);
    if (!IndexOf("Default")) names.insert(names.begin(), "Default");
    default_index = *IndexOf("Default");
  }

  std::optional<int> IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
  }

  std::vector<std::string> names;
  int default_index;
};

PerRun<SortingLayers> sorting_layers;
PerRun<Roster<Renderer>> roster;
PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
  const std::optional<SortingLayer> layer = Find(name);
  if (!layer) log::Warning("There is no sorting layer \"{}\"", name);
  *this = layer.value_or(SortingLayer());
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
  const std::optional<int> index = sorting_layers->IndexOf(name);
  if (!index) return std::nullopt;
  SortingLayer layer;
  layer.above_default_ = *index - sorting_layers->default_index;
  return layer;
}

const std::string& SortingLayer::Name() const {
  return sorting_layers->names[static_cast<std::size_t>(sorting_layers->default_index + above_default_)];
}

void Codec<SortingLayer>::Read(const Node& node, SortingLayer& layer, Reader&) {
  const std::optional<SortingLayer> found = SortingLayer::Find(node.Text());
  // Stricter than the constructor, which warns and falls back to Default.
  if (!found) node.Fail("\"{}\" is not among the sorting_layers in project.yaml", node.Text());
  layer = *found;
}

Renderer::Renderer() { roster->Add(this); }

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("sorting_layer", &Renderer::sorting_layer);
  fields.Add("order", &Renderer::order);
  fields.Add("material", &Renderer::material);
  fields.Add("masked", &Renderer::masked);
}

const std::vector<Ref<Renderer>>& Renderer::All() { return roster->Living(); }

Box Renderer::Bounds() const { return ToWorld({}); }

bool Renderer::IsDrawnBy(const Camera& camera) const { return camera.layers.Contains(GetObject().Layer()); }

bool Renderer::IsInView() const {
  // A renderer that is not running is out of view, so one that stops while in view counts as
  // having left it.
  if (!IsRunning()) return false;
  Camera::ListAll(*cameras);
  return IsOverlay() || std::ranges::any_of(*cameras, [&](const Ref<Camera>& camera) {
           return IsDrawnBy(*camera) && camera->Sees(Bounds(), GetObject().Position().z);
         });
}

void Renderer::RaiseViewEvents() {
  // Gathered first and raised afterwards, since a handler may make a renderer, and that can change
  // the list while it is being walked.
  std::vector<Ref<Renderer>> leavers;
  for (const Ref<Renderer>& renderer : All()) {
    if (!renderer->on_left_view) continue;
    const bool in_view = renderer->IsInView();
    if (std::exchange(renderer->was_in_view_, in_view) && !in_view) leavers.push_back(renderer);
  }
  for (const Ref<Renderer>& renderer : leavers) renderer->on_left_view.RaiseGuarded("leaving the view");
}

Box Renderer::ToWorld(const Box& local) const {
  const Matrix& world = GetObject().WorldMatrix();
  // The box's two edges are turned and scaled apart, and their absolute extents add up to the
  // upright box round the result. A box of 4 by 2 turned by 90 degrees gives (0, 4) + (2, 0), so 2
  // by 4.
  const Vec2 size = glm::abs(Vec2(world[0]) * local.Size().x) + glm::abs(Vec2(world[1]) * local.Size().y);
  return Box::Around(Vec2(GetObject().ToWorld({local.Center(), 0})), size);
}

}  // namespace engine
