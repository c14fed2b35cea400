// What each of the engine's drawing programs costs a pixel where drawing is done in software. Each case draws
// full-screen layers of one program, with the engine's own shaders, vertices, samplers and blending, and the
// figure is the processor time of a frame less that of a frame that only clears. The last cases draw pictures in
// other forms, to find what the software rasteriser's 8-bit path needs, and compare their pictures with the engine's.

#include <GLES3/gl3.h>
// After the core header, which defines what this one needs.
#include <GLES2/gl2ext.h>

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
#include "tools/benchmarks/driver.h"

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

/// The order of a texel's channels in the texture.
enum class Order {
  Rgba,  ///< as the engine sends every texture
  Bgra,  ///< as the window's own buffer holds them
};

/// The engine's programs as they are, or changed.
enum class Form {
  Engine,
  /// The picture's sampler of high precision: a sampler's default precision is low, and the driver converts a texel
  /// of low precision to 16 bits and back, which keeps the program off the rasteriser's 8-bit path.
  HighSampler,
  /// The same, and the vertex program gives the colour before the places in the picture and the mask.
  ColourFirst,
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
  /// A case in another form or order is compared with the same case drawn by the engine's program.
  Order order = Order::Rgba;
  Form form = Form::Engine;
};

constexpr engine::Color kTint{0.9f, 0.6f, 0.4f, 1};
constexpr engine::Color kHalf{0.5f, 0.5f, 0.5f, 0.5f};
constexpr engine::Color kHalfTint{0.9f, 0.6f, 0.4f, 0.5f};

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
    {.name = "one picture near its size, blue first", .texels_per_pixel = 1.1f, .count = 1, .order = Order::Bgra},
    {.name = "  and a sampler of high precision", .texels_per_pixel = 1.1f, .count = 1, .order = Order::Bgra,
     .form = Form::HighSampler},
    {.name = "  and the colour first: the 8-bit form", .texels_per_pixel = 1.1f, .count = 1, .order = Order::Bgra,
     .form = Form::ColourFirst},
    {.name = "the 8-bit form, red first", .texels_per_pixel = 1.1f, .count = 1, .form = Form::ColourFirst},
    {.name = "the 8-bit form, opaque", .texels_per_pixel = 1.1f, .blended = false, .count = 1,
     .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  tinted, half transparent", .texels_per_pixel = 1.1f, .color = kHalfTint, .count = 1,
     .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  4 layers", .texels_per_pixel = 1.1f, .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  at its size", .count = 1, .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  plain colour from a white texel", .source = Source::White, .color = kHalfTint, .count = 1,
     .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  enlarged (0.5)", .texels_per_pixel = 0.5f, .count = 1, .order = Order::Bgra, .form = Form::ColourFirst},
    {.name = "  minified (1.9), no levels", .texels_per_pixel = 1.9f, .count = 1, .order = Order::Bgra,
     .form = Form::ColourFirst},
    {.name = "  minified (2.5), levels", .texels_per_pixel = 2.5f, .features = engine::kShrunken,
     .filter = Filter::Levels, .count = 1, .order = Order::Bgra, .form = Form::ColourFirst},
};
// clang-format on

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

std::vector<std::uint32_t> InOrder(std::vector<std::uint32_t> texels, Order order) {
  if (order == Order::Bgra) {
    for (std::uint32_t& texel : texels) texel = (texel & 0xFF00FF00u) | (texel & 0xFFu) << 16 | (texel >> 16 & 0xFFu);
  }
  return texels;
}

GLuint MakeTexture(Pixels size, const std::vector<std::uint32_t>& texels, bool levels, Order order = Order::Rgba) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels ? 2 : 0);
  const GLint kept = order == Order::Bgra ? GL_BGRA_EXT : GL_RGBA8;
  const GLenum given = order == Order::Bgra ? GL_BGRA_EXT : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, kept, size.x, size.y, 0, given, GL_UNSIGNED_BYTE, InOrder(texels, order).data());
  if (levels) {
    // Made as the engine makes them, two halvings.
    const auto smaller = engine::SmallerLevels(texels, size);
    for (int level = 1; level <= 2; ++level) {
      const Pixels level_size = glm::max(size >> level, Pixels(1));
      glPixelStorei(GL_UNPACK_ROW_LENGTH, (size.x + (1 << level) - 1) >> level);
      glTexImage2D(GL_TEXTURE_2D, level, kept, level_size.x, level_size.y, 0, given, GL_UNSIGNED_BYTE,
                   InOrder(smaller[static_cast<std::size_t>(level - 1)], order).data());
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

/// `source` with `part` replaced, which it must have.
std::string Replaced(std::string source, std::string_view part, std::string_view by) {
  const std::size_t at = source.find(part);
  if (at == std::string::npos) throw std::runtime_error(fmt::format("the engine's program has no \"{}\"", part));
  return source.replace(at, part.size(), by);
}

/// The engine's program with these features, in this form.
GLuint Compile(unsigned features, Form form) {
  std::string vertex = engine::VertexShaderSource(), fragment = engine::FragmentShaderSource(features);
  if (form != Form::Engine) fragment = Replaced(fragment, "uniform sampler2D", "uniform highp sampler2D");
  if (form == Form::ColourFirst) {
    vertex = Replaced(Replaced(vertex, "out vec4 color;\n", ""), "out vec2 uv;", "out vec4 color;\nout vec2 uv;");
  }
  const GLuint program = LinkProgram(vertex, fragment);
  if (program == 0) throw std::runtime_error(fmt::format("the driver refused the program with features {}", features));
  return program;
}

/// The context's objects for one case, made before it is timed.
class Setup {
 public:
  Setup(const Layers& layers, Pixels screen) : layers_(layers) {
    if (layers.source == Source::None) return;
    program_ = Compile(layers.features, layers.form);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glUniform1i(glGetUniformLocation(program_, "mask"), 1);
    const bool plain = layers.source == Source::Plain || layers.source == Source::White;
    const Pixels size = plain ? Pixels{1, 1} : Pixels(glm::round(glm::vec2(screen) * layers.texels_per_pixel));
    const bool levels = layers.filter == Filter::Levels;
    texture_ = MakeTexture(
        size, plain ? std::vector<std::uint32_t>{0xFFFFFFFF} : ArtTexels(size, layers.source == Source::Field), levels,
        layers.order);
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
    DescribeEngineVertices();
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
  /// What the last frame left in the window, red first.
  std::vector<std::uint8_t> picture;
};

/// The largest difference of a channel between two pictures of the window, where it is, and how many channels
/// differ at all and by more than one level.
std::string Difference(const std::vector<std::uint8_t>& picture, const std::vector<std::uint8_t>& engines,
                       Pixels screen) {
  int largest = 0;
  std::size_t at = 0, differing = 0, beyond_one = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const int difference = std::abs(picture[i] - engines[i]);
    differing += difference > 0;
    beyond_one += difference > 1;
    if (difference > largest) largest = difference, at = i;
  }
  if (largest == 0) return "the same";
  const auto pixel = static_cast<int>(at / 4);
  // As a share, or as a count where there are few.
  const auto share = [&](std::size_t channels) {
    const double percent = 100.0 * static_cast<double>(channels) / static_cast<double>(picture.size());
    return percent >= 0.05 ? fmt::format("{:.1f}% of channels", percent) : fmt::format("{} channels", channels);
  };
  constexpr std::string_view kChannels[] = {"red", "green", "blue", "alpha"};
  return fmt::format("{} levels at most ({} at {},{} from the bottom left); {} differ, {} by more than 1", largest,
                     kChannels[at % 4], pixel % screen.x, pixel / screen.x, share(differing), share(beyond_one));
}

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
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(screen.x) * static_cast<std::size_t>(screen.y) * 4);
  glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  return {MedianOf(processor), MedianOf(clock), std::move(picture)};
}

}  // namespace

void PixelCosts(Pixels screen, bool seen) {
  // One rasteriser thread, unless the environment says otherwise; set before the drawing context is made.
  setenv("LP_NUM_THREADS", "1", 0);
  const engine::App app({.content_dirs = engine::content::TestDirs(),
                         .data_dir = std::filesystem::temp_directory_path() / "nubba-benchmarks",
                         .screen_size = screen},
                        engine::RegisterEngine);
  const engine::Window window("Benchmark", seen ? engine::WindowMode::Resizable : engine::WindowMode::Offscreen);
  const double pixels = static_cast<double>(screen.x) * screen.y;
  fmt::print(
      "Full-screen layers of one drawing program at {}x{} in {}, drawn by {} on {} rasteriser thread(s)\n"
      "(LP_NUM_THREADS). Frame: the median processor time of the whole process for a frame that clears and draws the\n"
      "layers, and by the clock. Per screen: the frame's processor time less that of the clear alone, for each layer.\n"
      "The last cases, in other forms, are measured beside the same drawn by the engine's programs (engine's), and\n"
      "their pictures compared.\n",
      screen.x, screen.y, seen ? "a window" : "an unseen window",
      reinterpret_cast<const char*>(glGetString(GL_RENDERER)), std::getenv("LP_NUM_THREADS"));
  fmt::print("{:<40}{:>6}{:>10}{:>10}{:>14}{:>13}{:>10}  {}\n", "layers", "count", "frame cpu", "clock",
             "ms per screen", "ns per pixel", "engine's", "picture against the engine's");
  double clear = 0;
  const auto per_screen = [&](const Layers& layers, const Taken& taken) {
    return layers.count > 0 ? (taken.processor - clear) / layers.count : taken.processor;
  };
  for (const Layers& layers : kLayers) {
    const Taken taken = Measure(layers, screen);
    if (layers.source == Source::None) clear = taken.processor;
    std::string engines, against;
    if (layers.form != Form::Engine || layers.order != Order::Rgba) {
      Layers engine_way = layers;
      engine_way.order = Order::Rgba;
      engine_way.form = Form::Engine;
      const Taken reference = Measure(engine_way, screen);
      engines = fmt::format("{:.2f}", per_screen(engine_way, reference));
      against = Difference(taken.picture, reference.picture, screen);
    }
    fmt::print("{:<40}{:>6}{:>10.2f}{:>10.2f}{:>14.2f}{:>13.2f}{:>10}  {}\n", layers.name, layers.count,
               taken.processor, taken.clock, per_screen(layers, taken), per_screen(layers, taken) * 1e6 / pixels,
               engines, against);
  }
}

}  // namespace benchmarks
