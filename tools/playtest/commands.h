#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/playtest/trial.h"

/// Each command prints what it found, counts the log's complaints in the tally, and throws when it cannot finish.
namespace playtest {

struct Options {
  engine::RunSettings settings;
  /// Opened in place of the project's first scene.
  std::string scene;
  std::string road = "all";
  /// Empty lets the monkey roam alone.
  std::string raided_road;
  /// A picture, or a folder for them.
  std::filesystem::path output;
  std::vector<float> moments{1};
  float minutes = 0;
};

void Check(const Options& options, Tally& tally);
void Shot(const Options& options, Tally& tally);
void Play(const Options& options, Tally& tally);
void Monkey(const Options& options, Tally& tally);
void Bench(const Options& options, Tally& tally);
/// Prints the name of each road that a robot plays, one a line, as `play` takes them.
void ListRoads(const Options& options, Tally& tally);
void Compare(const Options& options, Tally& tally);

}  // namespace playtest
