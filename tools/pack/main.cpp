/*
 * Gathers the files of each folder named on the command line into a pack, publishes the packs
 * together and prints the text of the result to standard output, while errors go to standard
 * error.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/net/pack_builder.h"

int main(int argc, char** argv) {
  std::string output;
  std::string manifest_name;
  std::vector<std::pair<std::string, std::string>> sources;

  CLI::App command("Builds content packs and their manifest, ready to be put on a server.");
  command.add_option("-o,--output", output, "The folder to write into")->required();
  command.add_option("-p,--pack", sources, "A pack's name and the folder of its files")
      ->type_name("NAME FOLDER")
      ->required();
  command.add_option("-m,--manifest", manifest_name, "The manifest's file name; by default the output folder's");
  CLI11_PARSE(command, argc, argv);

  try {
    // All packs are gathered before PublishPacks is called, so a folder that makes GatherPack
    // throw ends the run before that call.
    std::vector<engine::PackArchive> packs;
    for (const auto& [name, folder] : sources) packs.push_back(engine::GatherPack(name, folder));
    fmt::print("{}", engine::PublishPacks(packs, output, manifest_name).Write());
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
  }
}
