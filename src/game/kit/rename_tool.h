#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// Finding and renaming objects in bulk.
namespace RenameTool {

class INameWorker {
 public:
  virtual ~INameWorker() = default;

  virtual bool IsWantedName(std::string_view name) const = 0;
  /// The first `count` matches; all of them for a negative one.
  virtual std::string Replace(std::string_view name, std::string_view replacer, int count) const = 0;
};

/// Matches a piece of text.
class SimpleNameWorker final : public INameWorker {
 public:
  SimpleNameWorker(std::string_view condition, bool ignoreCase);

  bool IsWantedName(std::string_view name) const override;
  std::string Replace(std::string_view name, std::string_view replacer, int count) const override;

 private:
  std::string Folded(std::string_view text) const;

  bool ignoreCase;
  std::string condition;
};

/// Matches a regular expression, whose groups the replacer can name as `$1`. A malformed one throws.
class RegExNameWorker final : public INameWorker {
 public:
  RegExNameWorker(std::string_view condition, bool ignoreCase);

  bool IsWantedName(std::string_view name) const override;
  std::string Replace(std::string_view name, std::string_view replacer, int count) const override;

 private:
  struct Expression;
  std::shared_ptr<const Expression> regex;
};

class SceneFindTool {
 public:
  explicit SceneFindTool(engine::Question<std::string_view> isWantedName) : isWantedName(std::move(isWantedName)) {}

  /// Parents before their children, active or not. Without a root it searches the active scene.
  std::vector<engine::Ref<engine::Object>> FilterObjects(engine::Ref<engine::Object> root,
                                                         std::string_view text = {}) const;

 private:
  engine::Question<std::string_view> isWantedName;
};

}  // namespace RenameTool
