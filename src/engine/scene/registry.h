#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// What the program is made of. Each module fills in its share in its own `Register…` function.
class Registry {
 public:
  using Hook = void (*)();
  /// Gets a file's name without the suffix, and throws if anything is wrong with the file.
  using FileCheck = void (*)(std::string_view name);

  struct FileKind {
    std::string suffix;
    FileCheck check;
  };

  /// The running app's.
  static Registry& Current();

  /// Lets files use these components, by their `TypeName`.
  template <class... Components>
  void Add() {
    (AddClass(ComponentClassOf<Components>()), ...);
  }

  /// Start-up hooks, run in the order given. One that throws is logged and the rest still run.
  void BeforeFirstScene(Hook hook) { before_first_scene_.push_back(hook); }
  /// Only when a test or tool starts in another scene than the project's first, just before that wakes: makes ready
  /// what every later scene takes for granted.
  void WhenSkippingStartUp(Hook hook) { when_skipping_start_up_.push_back(hook); }
  /// The first scene has woken but has had no frame.
  void AfterFirstScene(Hook hook) { after_first_scene_.push_back(hook); }

  /// Has `CheckContent` try every file with that suffix.
  void AddFileKind(std::string suffix, FileCheck check) { file_kinds_.push_back({std::move(suffix), check}); }

  const ComponentClass* FindClass(std::string_view name) const;
  /// The classes whose name, less its namespaces, is that of `name`.
  std::vector<std::string_view> ClassesLike(std::string_view name) const;

  /// Tries every scene, template and other known file, logs a fault for each that is wrong, and counts the files.
  int CheckContent() const;

 private:
  friend class App;

  void AddClass(const ComponentClass& kind);

  std::map<std::string_view, const ComponentClass*> classes_;
  std::vector<Hook> before_first_scene_;
  std::vector<Hook> when_skipping_start_up_;
  std::vector<Hook> after_first_scene_;
  std::vector<FileKind> file_kinds_;
};

}  // namespace engine
