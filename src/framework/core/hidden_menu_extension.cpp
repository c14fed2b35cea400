/*
 * Collects what modules add to the tester menu in one list for the run, sorted by priority. The
 * Add functions differ in the type tag and in the kind of function they store, and all go through
 * Insert. RateApp stands apart from the list: it is a single callback slot, handed out by
 * reference so that it can be set.
 */
#include "framework/core/hidden_menu_extension.h"

#include "engine/core/run.h"

namespace Qor::Utility {
namespace {

using Extension = HiddenMenuExtensions::Extension;

engine::PerRun<std::vector<Extension>> extensions;
engine::PerRun<engine::Callback<>> rate_app;

// Finds the first entry of lower priority, so equal ones keep the order they were added in: a new
// 0 put into 5, 0, -1 lands just before the -1. The search needs the list to be sorted already.
void Insert(Extension extension) {
  const auto place = std::ranges::upper_bound(*extensions, extension.priority, std::greater{}, &Extension::priority);
  extensions->insert(place, std::move(extension));
}

}  // namespace

void HiddenMenuExtensions::AddBuildInfo(std::string name, BuildInfo method, int priority) {
  Insert({HiddenMenuExtension::BuildInfo, priority, std::move(name), method});
}

void HiddenMenuExtensions::AddUtility(std::string name, Controls method, int priority) {
  Insert({HiddenMenuExtension::Utility, priority, std::move(name), method});
}

void HiddenMenuExtensions::AddGUILine(std::string name, Controls method, int priority) {
  Insert({HiddenMenuExtension::GUILine, priority, std::move(name), method});
}

void HiddenMenuExtensions::AddGUIBlock(std::string name, Block method, int priority) {
  Insert({HiddenMenuExtension::GUIBlock, priority, std::move(name), method});
}

void HiddenMenuExtensions::AddOnClosed(std::string name, Closed method, int priority) {
  Insert({HiddenMenuExtension::OnClosed, priority, std::move(name), method});
}

engine::Callback<>& HiddenMenuExtensions::RateApp() { return *rate_app; }

const std::vector<Extension>& HiddenMenuExtensions::All() { return *extensions; }

}  // namespace Qor::Utility
