/*
 * Bakes an SVG drawing into a sheet of pictures from the command line. The drawing is read, its
 * pictures are rendered and packed onto pages, and the result is either written with a dependency
 * rule beside it or, without a second argument, only listed. Exceptions end in a line on the error
 * stream and exit code 1, wrong usage in 2.
 */
#include <cstdio>
#include <exception>
#include <fstream>

#include <fmt/format.h>

#include "tools/bake/atlas.h"

namespace {

void List(const bake::Atlas& atlas) {
  for (const auto& [id, at, patches, solid_patches] : atlas.index.entries) {
    fmt::print("#{}: frame {:g} {:g} {:g} {:g}, pivot {:g} {:g}, page {}{}", id, at.corner.x, at.corner.y, at.size.x,
               at.size.y, at.pivot.x, at.pivot.y, at.page, at.opaque ? ", opaque" : "");
    if (!patches.empty() || !solid_patches.empty()) {
      fmt::print(", {} patches, {} of them opaque", patches.size() + solid_patches.size(), solid_patches.size());
    }
    fmt::print("\n");
  }
  for (int number = 0; const auto& page : atlas.index.pages) {
    // A texel takes 4 bytes, so 262144 of them make a MiB: a page of 1024x1024 comes to 4.0.
    fmt::print("page {}: {}x{}, {:.1f} MiB\n", number++, page.size.x, page.size.y, page.size.x * page.size.y / 262144.);
  }
}

std::string Escaped(std::string_view path) {
  std::string escaped;
  for (const char letter : path) escaped += letter == ' ' ? "\\ " : std::string(1, letter);
  return escaped;
}

/// Tells the build to bake again when an included file changes.
void WriteDependencies(const std::string& sheet, const bake::Drawing& drawing) {
  std::ofstream rule(sheet + ".d");
  rule << Escaped(sheet) << ':';
  for (const std::string& file : drawing.files) rule << ' ' << Escaped(file);
  rule << '\n';
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 2 || count > 3 || arguments[1][0] == '-') {
    std::fputs("usage: bake DRAWING.svg [SHEET.pictures]\nWithout a sheet to write, lists the pictures.\n", stderr);
    return 2;
  }
  try {
    const bake::Drawing drawing = bake::ReadDrawing(arguments[1]);
    const bake::Atlas atlas = bake::Pack(bake::Rasterise(drawing));
    if (count == 3) {
      engine::sheet::Write(arguments[2], atlas.index, atlas.pages);
      WriteDependencies(arguments[2], drawing);
    } else {
      List(atlas);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
