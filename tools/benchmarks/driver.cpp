/*
 * Reads clocks, picks medians and sets up programs and vertex layouts with direct OpenGL calls,
 * which act on the context current on the calling thread.
 */
#include "tools/benchmarks/driver.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/render/batcher.h"

namespace benchmarks {

double Milliseconds(clockid_t which) {
  timespec now{};
  clock_gettime(which, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 4, 1, 3, 2 gives 3. The list must not be empty.
double MedianOf(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
  return values[values.size() / 2];
}

GLuint LinkProgram(const std::string& vertex, const std::string& fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, &vertex}, std::pair{GL_FRAGMENT_SHADER, &fragment}}) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Still attached, the shader is only marked here and goes when the program does.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  // A shader that failed to compile fails the link too, so this one check covers both.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  return 0;
}

void DescribeEngineVertices() {
  const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Integer types are normalised, so a colour byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(engine::GpuVertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(0, 4, GL_FLOAT, offsetof(engine::GpuVertex, position));
  describe(1, 2, GL_FLOAT, offsetof(engine::GpuVertex, uv));
  describe(2, 2, GL_FLOAT, offsetof(engine::GpuVertex, mask_uv));
  describe(3, 4, GL_UNSIGNED_BYTE, offsetof(engine::GpuVertex, color));
  describe(4, 1, GL_FLOAT, offsetof(engine::GpuVertex, field_edge));
}

}  // namespace benchmarks
