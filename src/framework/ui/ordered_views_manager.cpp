/*
 * Keeps the overlays in one list sorted by descending order and tells them when to show or hide.
 * Adding, removing and ad events change the list or the global switch, then call Refresh where the
 * set of wanted views may differ. Refresh compares what each entry was last told with what it
 * should be, until they agree. Callbacks may come back into these methods, so the list is searched
 * again after each one.
 */
#include "framework/ui/ordered_views_manager.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "framework/core/ads_interop.h"
#include "framework/core/catched_exception.h"

namespace Qor {
namespace {

using View = engine::Ref<IOrderedView>;

struct ViewNode {
  View weakVal;
  int order;
  bool visible = false;  // as last told
};

/// Shared, so that a walk can hold on to an entry while a view changes the stack.
using Node = std::shared_ptr<ViewNode>;

struct State {
  void OnFirstUse() { ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += &OnAdVisibilityChanged; }
  static void OnAdVisibilityChanged(bool ad_visible) { OrderedViewsManager::SetVisibility(!ad_visible); }

  bool global_visible = !ADS::Core::AdsInterop::isFullscreenAdVisible();
  std::vector<Node> stack;  // from the top down; of equal orders, the newest first
};

engine::PerRun<State> state;

const Node& TopNode() { return state->stack.front(); }

Node NodeOf(const View& view) {
  const auto found = std::ranges::find(state->stack, view, &ViewNode::weakVal);
  return found == state->stack.end() ? nullptr : *found;
}

/// True when there were any.
bool DropLostNodes() {
  const auto is_lost = [](const Node& node) {
    if (node->weakVal) return false;
    engine::log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        node->order);
    return true;
  };
  return std::erase_if(state->stack, is_lost) > 0;
}

/// True when it was the top one.
bool Drop(const Node& node) {
  const bool was_top = node && !state->stack.empty() && node == TopNode();
  std::erase(state->stack, node);
  return was_top;
}

/// A view that throws is dropped.
void Tell(const Node& node, bool visible) {
  // Recorded before the call, so that a Refresh made from inside the callback does not tell the
  // view the same thing again.
  node->visible = visible;
  if (!TryCall("Ordered View", [&] { node->weakVal->OnVisibilityChanged(visible); })) Drop(node);
}

bool IsWanted(const ViewNode& node) { return state->global_visible && node.order == TopNode()->order; }

void LogLowOrder(int order) {
  const IOrderedView& top = *TopNode()->weakVal;
  engine::log::Info(
      "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}", order,
      TopNode()->order, engine::TypeName(typeid(top)));
}

}  // namespace

void OrderedViewsManager::AddView(View view, int order) {
  if (!view) return engine::log::Error("Ordered Views: You trying add is NULL");
  const bool lost_any = DropLostNodes();

  if (const Node known = NodeOf(view)) {
    // Order 0 means the top group here, so a view already in it keeps its place.
    const bool stays = known->order == (order == 0 ? TopNode()->order : order);
    const bool left_top = !stays && Drop(known);
    if (lost_any || left_top) Refresh();
    // A move is a removal and a fresh insertion, so the new entry starts out as hidden.
    if (!stays) AddView(view, order);
    return;
  }

  const Node node = std::make_shared<ViewNode>(ViewNode{view, order == 0 ? GetNextOrder() : order});
  // With orders 5, 3, 1 a new 3 lands between the 5 and the old 3.
  const auto lower = std::ranges::find_if(state->stack, [&](const Node& other) { return other->order <= node->order; });
  state->stack.insert(lower, node);
  if (node == TopNode()) return Refresh();

  LogLowOrder(node->order);
  if (lost_any) Refresh();
  // The new entry already counts as hidden, so Refresh would pass over it; the view has to be told
  // directly.
  if (!node->visible) Tell(node, false);
}

void OrderedViewsManager::RemoveView(View view) {
  if (!view) return engine::log::Error("Ordered Views: You trying remove is NULL view");
  const bool lost_any = DropLostNodes();
  // Drop comes first so that it runs even when lost views alone call for a refresh. Taking out a
  // covered view changes nothing for the others.
  if (Drop(NodeOf(view)) || lost_any) Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible) {
  if (std::exchange(state->global_visible, visible) != visible) Refresh();
}

void OrderedViewsManager::Refresh() {
  // Looks afresh after each view, which may have changed the stack or been dropped from it.
  for (;;) {
    DropLostNodes();
    // Searching from the top shows a new top view before the one it covers is hidden.
    const auto stale =
        std::ranges::find_if(state->stack, [](const Node& node) { return node->visible != IsWanted(*node); });
    if (stale == state->stack.end()) return;
    const Node node = *stale;
    Tell(node, !node->visible);
  }
}

bool OrderedViewsManager::IsVisibilityAny() { return state->global_visible && !state->stack.empty(); }

int OrderedViewsManager::GetNextOrder() {
  // A top of 4 gives 5. A top at the largest int gives that same value, so the newcomer shares the
  // highest order instead of overflowing.
  return state->stack.empty() ? 1 : std::min(TopNode()->order, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace Qor
