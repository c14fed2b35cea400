#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "tools/bake/atlas.h"

namespace {

void List(const bake::Atlas& atlas) {
  for (const auto& [id, at, patches] : atlas.index.entries) {
    fmt::print("#{}: frame {:g} {:g} {:g} {:g}, pivot {:g} {:g}, page {}{}\n", id, at.corner.x, at.corner.y, at.size.x,
               at.size.y, at.pivot.x, at.pivot.y, at.page, at.opaque ? ", opaque" : "");
  }
  for (int number = 0; const auto& page : atlas.index.pages) {
    fmt::print("page {}: {}x{}, {:.1f} MiB\n", number++, page.size.x, page.size.y, page.size.x * page.size.y / 262144.);
  }
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 2 || count > 3 || arguments[1][0] == '-') {
    std::fputs("usage: bake DRAWING.svg [SHEET.pictures]\nWithout a sheet to write, lists the pictures.\n", stderr);
    return 2;
  }
  try {
    const bake::Atlas atlas = bake::Pack(bake::Rasterise(bake::ReadDrawing(arguments[1])));
    if (count == 3) {
      engine::sheet::Write(arguments[2], atlas.index, atlas.pages);
    } else {
      List(atlas);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
