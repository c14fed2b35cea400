/*
 * Matches object names against plain text or a regular expression, builds replaced names, and
 * gathers the scene objects whose names a given test accepts. The name workers only return new
 * strings, and the find tool only returns objects, so renaming is left to the caller.
 */
#include "game/kit/rename_tool.h"

#include <regex>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace RenameTool {

SimpleNameWorker::SimpleNameWorker(std::string_view condition, bool ignoreCase)
    : ignoreCase(ignoreCase), condition(Folded(condition)) {}

std::string SimpleNameWorker::Folded(std::string_view text) const {
  return ignoreCase ? ToLower(text) : std::string(text);
}

bool SimpleNameWorker::IsWantedName(std::string_view name) const {
  return Folded(name).find(condition) != std::string::npos;
}

std::string SimpleNameWorker::Replace(std::string_view name, std::string_view replacer, int count) const {
  // Positions found in the folded copy are used to cut `name`, so folding must keep the length.
  const std::string searched = Folded(name);
  std::string result;
  std::size_t done = 0;
  // A negative count never reaches 0 and so replaces all matches. Replacing "x" by "-" in "aXbXc"
  // without regard to case gives "a-bXc" for a count of 1. An empty condition changes nothing,
  // though `IsWantedName` accepts every name for it.
  for (int left = count; left != 0 && !condition.empty(); --left) {
    const std::size_t found = searched.find(condition, done);
    if (found == std::string::npos) break;
    result.append(name.substr(done, found - done)).append(replacer);
    done = found + condition.size();
  }
  return result.append(name.substr(done));
}

// A named type of its own lets the header declare it without including `<regex>`.
struct RegExNameWorker::Expression : std::regex {
  using basic_regex::basic_regex;
};

RegExNameWorker::RegExNameWorker(std::string_view condition, bool ignoreCase)
    : regex(std::make_shared<Expression>(std::string(condition),
                                         ignoreCase ? std::regex::icase : std::regex::ECMAScript)) {}

bool RegExNameWorker::IsWantedName(std::string_view name) const {
  return std::regex_search(name.begin(), name.end(), *regex);
}

std::string RegExNameWorker::Replace(std::string_view name, std::string_view replacer, int count) const {
  std::string result;
  auto done = name.begin();
  // `none`, being default-constructed, is the end mark for the matches.
  std::regex_iterator<std::string_view::const_iterator> match(name.begin(), name.end(), *regex), none;
  for (int left = count; left != 0 && match != none; --left, ++match) {
    result.append(done, (*match)[0].first).append(match->format(std::string(replacer)));
    done = (*match)[0].second;
  }
  return result.append(done, name.end());
}

std::vector<Ref<Object>> SceneFindTool::FilterObjects(Ref<Object> root, std::string_view) const {
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& top : root ? std::vector{root} : scenes::Active().Roots()) {
    top->Search(Among::All, [&](Object& object) {
      if (isWantedName(object.Name())) found.emplace_back(&object);
      // The answer is false even for a match, so that the search goes on and gathers them all.
      return false;
    });
  }
  return found;
}

}  // namespace RenameTool
