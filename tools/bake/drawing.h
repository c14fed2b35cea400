#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

/// In the drawing's pixels, y down.
struct Frame {
  glm::vec2 corner, size;
};

/// What the drawing says about one of its pictures.
struct Subject {
  std::string id;     ///< empty for the whole drawing
  std::string where;  ///< "file:line", for errors
  std::optional<Frame> frame;
  std::optional<glm::vec2> pivot;
  glm::vec4 borders;
  float pixels_per_unit = 100;
  float scale = 1;  ///< texels to a pixel of the drawing
};

struct Drawing {
  std::vector<std::string> files;  ///< its own, then those that it includes
  std::string svg;                 ///< with every picture made visible, and one pixel to each unit of the view box
  Frame view;
  glm::vec2 origin;
  std::vector<Subject> subjects;
};

/// Throws `std::runtime_error`, naming file and line, for the first mistake in it.
Drawing ReadDrawing(const std::filesystem::path& file);

}  // namespace bake
