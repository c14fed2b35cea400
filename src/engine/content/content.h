#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

/// The game's read-only files, named by their path inside any of the run's content folders: "flight/sky.scene.yaml".
namespace engine::content {

/// Where the things lie that code asks for by a name of their own: "FadeScreen", "Sounds/NonLanguage/".
inline constexpr std::string_view kResources = "resources/";

/// The folder beside the program that holds its content.
std::filesystem::path ShareDir();
/// The game's own files and the pictures baked from them.
std::vector<std::filesystem::path> GameDirs();
/// Those, after the scenes that are kept with the tests.
std::vector<std::filesystem::path> TestDirs();

/// Empty when there is no such file, or when the name leads out of the content folders.
std::optional<std::filesystem::path> Find(std::string_view name);

/// The files in and below `folder` whose names end in `suffix`: sorted, with their folders, without the suffix.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

/// Parsed once and kept for the run. Throws a `ContentError` when the file is missing or malformed.
const Node& Yaml(std::string_view name);

/// A resource's bytes, such as `Resource("LanguageText/Textenglish", ".json")`. Empty when it is missing.
std::optional<std::string> Resource(std::string_view name, std::string_view extension);

}  // namespace engine::content
