/*
 * Keeps the component classes by name for the object builder, and runs each file kind's check over
 * the content. The map's keys are views of the names in the class descriptions, so those have to
 * outlive the registry.
 */
#include "engine/scene/registry.h"

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace engine {
namespace {

PerRun<Registry> registry;

std::string_view Unqualified(std::string_view name) { return name.substr(name.rfind('.') + 1); }

}  // namespace

Registry& Registry::Current() { return *registry; }

void Registry::AddClass(const ComponentClass& kind) {
  // Adding the same class again changes nothing; a different class of that name throws.
  const auto entry = classes_.try_emplace(kind.description.name, &kind).first;
  if (entry->second != &kind) throw std::logic_error("two component classes are named " + kind.description.name);
}

const ComponentClass* Registry::FindClass(std::string_view name) const {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : found->second;
}

std::vector<std::string_view> Registry::ClassesLike(std::string_view name) const {
  std::vector<std::string_view> alike;
  for (const auto& [known, kind] : classes_) {
    if (EqualsIgnoringCase(Unqualified(known), Unqualified(name))) alike.push_back(known);
  }
  return alike;
}

int Registry::CheckContent() const {
  int files = 0;
  for (const FileKind& kind : file_kinds_) {
    for (const std::string& name : content::List("", kind.suffix)) {
      // Counted before the check, so files that fail are in the total.
      ++files;
      try {
        kind.check(name);
      } catch (const std::exception& error) {
        log::Fault("{}", error.what());
      }
    }
  }
  return files;
}

}  // namespace engine
