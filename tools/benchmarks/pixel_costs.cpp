// What each of the engine's drawing programs costs a pixel where drawing is done in software. Each case draws
// full-screen layers of one program, with the engine's own shaders, vertices, samplers and blending, and the
// figure is the processor time of a frame less that of a frame that only clears.

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/all/register.h"
#include "engine/content/content.h"
#include "engine/render/batcher.h"
#include "engine/render/bitmap.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/scene/app.h"
#include "engine/window/window.h"
#include "tools/benchmarks/cases.h"

namespace benchmarks {
namespace {

using engine::Pixels;

constexpr int kWarmUpFrames = 5, kFrames = 60;

enum class Source {
  None,     ///< only the clear
  Plain,    ///< no texture at all, as the engine draws plain colour
  White,    ///< the same colour from a 1 by 1 white texture, for comparison
  Picture,  ///< art with soft edges and clear parts
  Field,    ///< a distance field, as text is drawn from
};

enum class Filter {
  Filtered,  ///< as every picture not drawn small
  Nearest,
  Levels,  ///< smaller levels with the bias that the engine uses, as a picture drawn small
};

struct Layers {
  std::string_view name;
  Source source = Source::Picture;
  /// Along each side, texels of the picture to a pixel of the screen.
  float texels_per_pixel = 1;
  unsigned features = 0;
  bool blended = true;
  Filter filter = Filter::Filtered;
  engine::Color color = engine::kWhite;
  /// Of one program, each over the whole screen; one where drawing it opaque hides what lies behind.
  int count = 4;
};

constexpr engine::Color kTint{0.9f, 0.6f, 0.4f, 1};
constexpr engine::Color kHalf{0.5f, 0.5f, 0.5f, 0.5f};

// clang-format off
constexpr Layers kLayers[] = {
    {"clear alone", Source::None, 1, 0, false, Filter::Filtered, engine::kWhite, 0},
    {"plain colour, opaque", Source::Plain, 1, engine::kPlain, false, Filter::Filtered, engine::kWhite, 1},
    {"plain colour, blended", Source::Plain, 1, engine::kPlain, true, Filter::Filtered, kHalf},
    {"  from a white texel, opaque", Source::White, 1, 0, false, Filter::Filtered, engine::kWhite, 1},
    {"  from a white texel, blended", Source::White, 1, 0, true, Filter::Filtered, kHalf},
    {"picture at its size, opaque", Source::Picture, 1, 0, false, Filter::Filtered, engine::kWhite, 1},
    {"picture at its size", Source::Picture, 1},
    {"picture near its size (1.1)", Source::Picture, 1.1f},
    {"  the same, opaque", Source::Picture, 1.1f, 0, false, Filter::Filtered, engine::kWhite, 1},
    {"  the same, tinted", Source::Picture, 1.1f, 0, true, Filter::Filtered, kTint},
    {"  the same, half transparent", Source::Picture, 1.1f, 0, true, Filter::Filtered, kHalf},
    {"  the same, nearest texel", Source::Picture, 1.1f, 0, true, Filter::Nearest},
    {"  the same, masked", Source::Picture, 1.1f, engine::kMasked},
    {"  the same, outlined", Source::Picture, 1.1f, engine::kOutlined, true, Filter::Filtered, engine::kWhite, 1},
    {"picture enlarged (0.5)", Source::Picture, 0.5f},
    {"minified (1.9), no levels", Source::Picture, 1.9f},
    {"minified (2.5), no levels", Source::Picture, 2.5f},
    {"minified (2.5), levels", Source::Picture, 2.5f, engine::kShrunken, true, Filter::Levels},
    {"  the same, outlined", Source::Picture, 2.5f, engine::kShrunken | engine::kOutlined, true, Filter::Levels,
     engine::kWhite, 1},
    {"distance field (text)", Source::Field, 1, engine::kField},
};
// clang-format on

double Milliseconds(clockid_t which) {
  timespec now{};
  clock_gettime(which, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MedianOf(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
  return values[values.size() / 2];
}

/// Premultiplied, like every texture that the engine sends: discs of soft ink over clear ground, some of them
/// translucent, so that no texel repeats its neighbours for long.
std::vector<std::uint32_t> ArtTexels(Pixels size, bool field) {
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float u = static_cast<float>(x) / 37.f, v = static_cast<float>(y) / 29.f;
      const float wave = 0.5f + 0.5f * std::sin(u) * std::cos(v);
      const float alpha = field ? wave : std::clamp((wave - 0.3f) * 3, 0.f, 1.f);
      const engine::Color ink{0.2f + 0.6f * wave, 0.5f, 0.9f - 0.5f * wave, 1};
      texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)] =
          engine::PackColor({ink.r * alpha, ink.g * alpha, ink.b * alpha, alpha});
    }
  }
  return texels;
}

GLuint MakeTexture(Pixels size, const std::vector<std::uint32_t>& texels, bool levels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels ? 2 : 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  if (levels) {
    // Made as the engine makes them, two halvings.
    const auto smaller = engine::SmallerLevels(texels, size);
    for (int level = 1; level <= 2; ++level) {
      const Pixels level_size = glm::max(size >> level, Pixels(1));
      glPixelStorei(GL_UNPACK_ROW_LENGTH, (size.x + (1 << level) - 1) >> level);
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, level_size.x, level_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   smaller[static_cast<std::size_t>(level - 1)].data());
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  return name;
}

GLuint MakeSampler(GLint shrinking, GLint growing) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, growing);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

/// The engine's program with these features.
GLuint Compile(unsigned features) {
  const GLuint program = glCreateProgram();
  const std::string fragment = engine::FragmentShaderSource(features);
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, engine::VertexShaderSource()}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(fmt::format("the driver refused the program with features {}", features));
  return program;
}

void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(engine::GpuVertex),
                        reinterpret_cast<void*>(offset));
}

/// The context's objects for one case, made before it is timed.
class Setup {
 public:
  Setup(const Layers& layers, Pixels screen) : layers_(layers) {
    if (layers.source == Source::None) return;
    program_ = Compile(layers.features);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glUniform1i(glGetUniformLocation(program_, "mask"), 1);
    const bool plain = layers.source == Source::Plain || layers.source == Source::White;
    const Pixels size = plain ? Pixels{1, 1} : Pixels(glm::round(glm::vec2(screen) * layers.texels_per_pixel));
    const bool levels = layers.filter == Filter::Levels;
    texture_ = MakeTexture(
        size, plain ? std::vector<std::uint32_t>{0xFFFFFFFF} : ArtTexels(size, layers.source == Source::Field), levels);
    sampler_ = layers.filter == Filter::Nearest ? MakeSampler(GL_NEAREST, GL_NEAREST)
               : levels                         ? MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR)
                                                : MakeSampler(GL_LINEAR, GL_LINEAR);
    if (layers.features & engine::kMasked) {
      mask_ = MakeTexture(screen, ArtTexels(screen, false), false);
      glUniform4f(glGetUniformLocation(program_, "mask_box"), 0, 0, 1, 1);
      glUniform1f(glGetUniformLocation(program_, "mask_inverted"), 0);
    }
    if (layers.features & engine::kOutlined) {
      glUniform4f(glGetUniformLocation(program_, "outlined_box"), 0, 0, 1, 1);
      glUniform4f(glGetUniformLocation(program_, "outline_color"), 0.1f, 0.1f, 0.1f, 1);
      glUniform2f(glGetUniformLocation(program_, "outline_reach"), 6.f / static_cast<float>(size.x),
                  6.f / static_cast<float>(size.y));
    }

    const std::uint32_t color = engine::PackColor({layers.color.r * layers.color.a, layers.color.g * layers.color.a,
                                                   layers.color.b * layers.color.a, layers.color.a});
    const auto corner = [&](float x, float y) {
      return engine::GpuVertex{{x * 2 - 1, y * 2 - 1, 0, 1}, {x, y}, {x, y}, color, 0.5f};
    };
    // An upright rectangle of two triangles, as the painter gives a picture.
    const engine::GpuVertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    std::vector<engine::GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int layer = 0; layer < layers.count; ++layer) {
      const auto first = static_cast<std::uint32_t>(vertices.size());
      vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
      for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
    }
    glGenVertexArrays(1, &vertex_array_);
    glBindVertexArray(vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &index_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    Describe(0, 4, GL_FLOAT, offsetof(engine::GpuVertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(engine::GpuVertex, uv));
    Describe(2, 2, GL_FLOAT, offsetof(engine::GpuVertex, mask_uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(engine::GpuVertex, color));
    Describe(4, 1, GL_FLOAT, offsetof(engine::GpuVertex, field_edge));
    index_count_ = static_cast<GLsizei>(indices.size());
  }

  ~Setup() {
    glBindVertexArray(0);
    glUseProgram(0);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
    glDeleteTextures(1, &texture_);
    glDeleteTextures(1, &mask_);
    glDeleteSamplers(1, &sampler_);
    glDeleteProgram(program_);
  }

  /// Clears the screen, as every frame drawn whole begins, and draws the layers in one call.
  void DrawFrame() const {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.3f, 0.5f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (index_count_ == 0) return;
    glBindVertexArray(vertex_array_);
    glUseProgram(program_);
    (layers_.blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask_);
    glBindSampler(1, sampler_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindSampler(0, sampler_);
    glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
  }

 private:
  const Layers& layers_;
  GLuint program_ = 0, texture_ = 0, mask_ = 0, sampler_ = 0;
  GLuint vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  GLsizei index_count_ = 0;
};

struct Taken {
  double processor = 0, clock = 0;
};

Taken Measure(const Layers& layers, Pixels screen) {
  const Setup setup(layers, screen);
  std::vector<double> processor, clock;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const double processor_start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    setup.DrawFrame();
    glFinish();
    if (frame < kWarmUpFrames) continue;
    processor.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor_start);
    clock.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return {MedianOf(processor), MedianOf(clock)};
}

}  // namespace

void PixelCosts(Pixels screen) {
  // One rasteriser thread, unless the environment says otherwise; set before the drawing context is made.
  setenv("LP_NUM_THREADS", "1", 0);
  const engine::App app({.content_dirs = engine::content::TestDirs(),
                         .data_dir = std::filesystem::temp_directory_path() / "nubba-benchmarks",
                         .screen_size = screen},
                        engine::RegisterEngine);
  const engine::Window window("Benchmark", engine::WindowMode::Offscreen);
  const double pixels = static_cast<double>(screen.x) * screen.y;
  fmt::print(
      "Full-screen layers of one drawing program at {}x{}, drawn by {} on {} rasteriser thread(s) (LP_NUM_THREADS).\n"
      "Frame: the median processor time of the whole process for a frame that clears and draws the layers, and by\n"
      "the clock. Per screen: the frame's processor time less that of the clear alone, for each layer.\n",
      screen.x, screen.y, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), std::getenv("LP_NUM_THREADS"));
  fmt::print("{:<36}{:>7}{:>11}{:>11}{:>15}{:>13}\n", "layers", "count", "frame cpu", "clock", "ms per screen",
             "ns per pixel");
  double clear = 0;
  for (const Layers& layers : kLayers) {
    const Taken taken = Measure(layers, screen);
    if (layers.source == Source::None) clear = taken.processor;
    const double per_screen = layers.count > 0 ? (taken.processor - clear) / layers.count : taken.processor;
    fmt::print("{:<36}{:>7}{:>11.2f}{:>11.2f}{:>15.2f}{:>13.2f}\n", layers.name, layers.count, taken.processor,
               taken.clock, per_screen, per_screen * 1e6 / pixels);
  }
}

}  // namespace benchmarks
