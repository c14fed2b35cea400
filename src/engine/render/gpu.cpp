#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/sheet/sheet.h"

namespace engine {
namespace {

constexpr GLuint kPictureUnit = 0, kMaskUnit = 1;
/// What one thread of the software rasteriser draws of the busiest frames in time. At the 99th percentile they cost
/// it some 70 to 80 ns for each pixel of the window (four to five screens painted, at 13 to 16 ns a pixel on a busy
/// machine), and of the 16.6 ms of a frame it has about 12 once the main thread has given it the frame's triangles.
/// Threads beyond that cost processor time and make no frame sooner.
constexpr double kPixelsForEachThread = 150'000;

GLuint MakeSampler(GLint shrinking_filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking_filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(unsigned features) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, VertexShaderSource());
  Attach(program, GL_FRAGMENT_SHADER, FragmentShaderSource(features));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void SetUniform(GLint location, const Box& box) { glUniform4f(location, box.min.x, box.min.y, box.max.x, box.max.y); }

/// Transparent, and sent as every texture is, with its smaller levels if it will be drawn small.
class RehearsalTexture final : public Texture {
 public:
  RehearsalTexture(int side, bool shrunken) : Texture({side, side}) {
    if (shrunken) MakeSmallerLevels();
  }

  Bitmap Copy() override { return Bitmap(Size()); }

 private:
  void Refresh() override {
    if (!IsUploaded()) Upload(std::vector<std::uint32_t>(static_cast<std::size_t>(Size().x * Size().y)));
  }
};

unsigned FeaturesOf(const Batcher::Batch& batch) {
  unsigned features = 0;
  if (!batch.state.texture) features |= kPlain;
  if (batch.shrunken) features |= kShrunken;
  if (batch.state.mask) features |= kMasked;
  if (batch.state.shading == DrawState::Shading::Field) features |= kField;
  if (batch.state.shading == DrawState::Shading::Outlined) features |= kOutlined;
  return features;
}

}  // namespace

void ChooseDrawingThreads(Pixels pixels) {
  cpu_set_t usable;
  const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  const double needed = std::ceil(static_cast<double>(pixels.x) * pixels.y / kPixelsForEachThread);
  const int threads = std::clamp(static_cast<int>(needed), 1, std::max(cores, 1));
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

Gpu::Gpu() {
  if (!glGetString(GL_VERSION)) throw std::runtime_error("Drawing needs a current OpenGL ES 3 context");
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glGenFramebuffers(1, &draw_framebuffer_);
  glGenFramebuffers(1, &read_framebuffer_);
  plain_sampler_ = MakeSampler(GL_LINEAR);
  shrunken_sampler_ = MakeSampler(GL_LINEAR_MIPMAP_NEAREST);

  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  DescribeAttribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  DescribeAttribute(2, 2, GL_FLOAT, offsetof(GpuVertex, mask_uv));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  DescribeAttribute(4, 1, GL_FLOAT, offsetof(GpuVertex, field_edge));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  Rehearse();
}

Gpu::~Gpu() {
  glUseProgram(0);
  for (const Program& program : programs_) glDeleteProgram(program.name);
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  glDeleteSamplers(1, &plain_sampler_);
  glDeleteSamplers(1, &shrunken_sampler_);
  glDeleteFramebuffers(1, &draw_framebuffer_);
  glDeleteFramebuffers(1, &read_framebuffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

void Gpu::SetTarget(Texture* target, Pixels size) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? draw_framebuffer_ : 0);
  if (target) {
    Bind(*target, kPictureUnit, false);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name_, 0);
    target->has_smaller_levels_ = false;
    target->is_target_ = true;
    target->Changed();
    target->OnDrawnInto();
  }
  glViewport(0, 0, size.x, size.y);
}

void Gpu::Clear(Color color, std::span<const Box> within) {
  glEnable(GL_SCISSOR_TEST);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  for (const Box& box : within) {
    const Box scissor = Scissors::Scissor(box, box);
    if (!scissor.HasArea()) continue;
    SetScissor(scissor);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

int Gpu::Draw(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint) {
  if (view.Batches().empty()) return 0;
  CheckFootprint(view, within, footprint);
  Stream(GL_ARRAY_BUFFER, view.Vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, view.Indices());
  glEnable(GL_SCISSOR_TEST);
  int calls = 0;
  for (const Batcher::Batch& batch : view.Batches()) {
    const std::span<const Box> scissors = ScissorsOf(view, batch, within, footprint);
    if (scissors.empty()) continue;
    Apply(batch);
    for (const Box& scissor : scissors) {
      SetScissor(scissor);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(batch.first_index * sizeof(std::uint32_t)));
      ++calls;
    }
  }
  return calls;
}

void Gpu::Expect(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint) {
  CheckFootprint(view, within, footprint);
  // Only a texture that the device does not hold yet can have much to do first.
  const auto is_new = [](const Texture* texture) { return texture && (!texture->gpu_ || texture->name_ == 0); };
  for (const Batcher::Batch& batch : view.Batches()) {
    if (!is_new(batch.state.texture) && !is_new(batch.state.mask)) continue;
    if (ScissorsOf(view, batch, within, footprint).empty()) continue;
    if (is_new(batch.state.texture)) batch.state.texture->Expect();
    if (is_new(batch.state.mask)) batch.state.mask->Expect();
  }
}

std::span<const Box> Gpu::ScissorsOf(const Batcher::View& view, const Batcher::Batch& batch,
                                     std::span<const Box> within, const Footprint& footprint) {
  reached_.clear();
  for (const Box& box : within) {
    if (const Box scissor = ScissorWithin(view, batch, box); scissor.HasArea()) reached_.push_back(scissor);
  }
  if (reached_.size() < 2) return reached_;
  covered_.clear();
  for (int piece = batch.last_piece; piece >= 0; piece = view.Pieces()[piece].previous) {
    for (const Footprint::Triangle& triangle : footprint.Of(static_cast<std::size_t>(piece)))
      covered_.push_back(triangle.bounds);
  }
  return scissors_.For(within, batch.state.clip, covered_);
}

void Gpu::CheckFootprint(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint) {
  if (within.size() < 2 || footprint.starts.size() == view.Pieces().size() + 1) return;
  throw std::logic_error("A view drawn within several rectangles needs the footprint of its own pieces");
}

Box Gpu::ScissorWithin(const Batcher::View& view, const Batcher::Batch& batch, const Box& box) {
  // A batch whose pieces lie apart may span a rectangle that none of them meets.
  if (!box.Overlaps(batch.bounds)) return {};
  const Box scissor = Scissors::Scissor(batch.state.clip, box);
  if (!scissor.HasArea()) return {};
  for (int piece = batch.last_piece; piece >= 0; piece = view.Pieces()[piece].previous) {
    if (box.Overlaps(view.Pieces()[piece].bounds)) return scissor;
  }
  return {};
}

void Gpu::SetScissor(const Box& box) {
  const Pixels corner(box.min), end(box.max);
  glScissor(corner.x, corner.y, end.x - corner.x, end.y - corner.y);
}

void Gpu::WaitUntilDrawn() { glFinish(); }

void Gpu::Apply(const Batcher::Batch& batch) {
  const DrawState& state = batch.state;
  const Program& program = ProgramWith(FeaturesOf(batch));
  glUseProgram(program.name);
  (state.shading == DrawState::Shading::Opaque ? glDisable : glEnable)(GL_BLEND);

  if (state.texture) Bind(*state.texture, kPictureUnit, batch.shrunken);
  if (state.mask) {
    Bind(*state.mask, kMaskUnit, false);
    SetUniform(program.mask_box, state.mask_uv);
    glUniform1f(program.mask_inverted, state.mask_inverted ? 1 : 0);
  }
  if (state.shading == DrawState::Shading::Outlined) {
    const Color color = state.outline_color;
    SetUniform(program.outlined_box, state.outlined_uv);
    glUniform4f(program.outline_color, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glUniform2f(program.outline_reach, state.outline_reach.x, state.outline_reach.y);
  }
}

// A driver may finish a program only at its first draw, and only for the kind of texture and the blending that it
// is drawn with; drawing in software, that takes longer than a frame. So the ways in which nearly every screen draws,
// pictures and plain colour with and without blending, pictures drawn small and text, and the costliest of the rest,
// masked pictures at their size and drawn small and outlined ones drawn small, are each drawn once here, unseen,
// before the first picture, with textures like those that they will meet: the driver's program for a picture also
// differs with whether its texture has smaller levels, and pictures at their size are drawn from both kinds.
void Gpu::Rehearse() {
  // Atlas pages have any size; the font's page, a power of two, and so has the plain texel of a mask that has no
  // picture of its own, the only kind that the game draws. Smaller levels are made by hand, as the driver's own way
  // to make them needs a program of its own, which costs more than all of these together.
  RehearsalTexture page(12, false), shrunken_page(12, true), font_page(8, false), plain_mask(1, false);

  // The empty scissor box lets no pixel change; the driver readies the program all the same.
  const std::array<GpuVertex, 3> triangle{{{{-1, -1, 0, 1}, {0, 0}, {0, 0}, 0, 0.5f},
                                           {{-0.99f, -1, 0, 1}, {1, 0}, {1, 0}, 0, 0.5f},
                                           {{-1, -0.99f, 0, 1}, {0, 1}, {0, 1}, 0, 0.5f}}};
  const std::array<std::uint32_t, 3> indices{0, 1, 2};
  Stream(GL_ARRAY_BUFFER, std::span<const GpuVertex>(triangle));
  Stream(GL_ELEMENT_ARRAY_BUFFER, std::span<const std::uint32_t>(indices));
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);

  struct Rehearsal {
    unsigned features;
    bool blended;
    Texture* texture;
  };
  for (const Rehearsal& rehearsal :
       {Rehearsal{0, false, &page}, Rehearsal{0, true, &page}, Rehearsal{0, false, &shrunken_page},
        Rehearsal{0, true, &shrunken_page}, Rehearsal{kPlain, false, nullptr}, Rehearsal{kPlain, true, nullptr},
        Rehearsal{kShrunken, true, &shrunken_page}, Rehearsal{kField, true, &font_page},
        Rehearsal{kMasked, true, &page}, Rehearsal{kMasked | kShrunken, true, &shrunken_page},
        Rehearsal{kOutlined | kShrunken, true, &shrunken_page}}) {
    glUseProgram(ProgramWith(rehearsal.features).name);
    (rehearsal.blended ? glEnable : glDisable)(GL_BLEND);
    if (rehearsal.texture) Bind(*rehearsal.texture, kPictureUnit, rehearsal.features & kShrunken);
    if (rehearsal.features & kMasked) Bind(plain_mask, kMaskUnit, false);
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
  }
  glFinish();
}

const Gpu::Program& Gpu::ProgramWith(unsigned features) {
  Program& program = programs_[features];
  if (program.name != 0) return program;
  const GLuint name = Link(features);
  const auto find = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUseProgram(name);
  glUniform1i(find("mask"), kMaskUnit);
  return program = {name,
                    find("mask_box"),
                    find("mask_inverted"),
                    find("outlined_box"),
                    find("outline_color"),
                    find("outline_reach")};
}

void Gpu::Bind(Texture& texture, unsigned unit, bool shrunken) {
  if (!texture.gpu_) {
    texture.gpu_ = this;
    texture.name_ = 0;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  texture.drawn_small_first_ = shrunken && !texture.IsUploaded();
  try {
    texture.Refresh();
  } catch (...) {
    texture.drawn_small_first_ = false;
    throw;
  }
  texture.drawn_small_first_ = false;
  glBindTexture(GL_TEXTURE_2D, texture.name_);
  glBindSampler(unit, shrunken ? shrunken_sampler_ : plain_sampler_);
  // Most textures are never drawn small, and so never pay the memory for this. One that is, once it was sent
  // without them, gets them here, and the driver moves its texels to a room with levels.
  // Once drawn small, a texture gets its levels each time it is sent, from the texels in hand: after an edit, or
  // when its scene comes back.
  if (shrunken && !texture.has_smaller_levels_) {
    texture.makes_smaller_levels_ = true;
    MakeRoomForSmallerLevels(texture);
    UploadSmallerLevels(texture, Pixels{0, 0}, texture.Size(), SmallerLevels(ReadTexels(texture), texture.Size()));
  }
}

void Gpu::Upload(Texture& texture, std::span<const std::uint32_t> texels) {
  const Pixels size = texture.Size();
  if (texture.name_ == 0) {
    glGenTextures(1, &texture.name_);
    textures_.push_back(texture.name_);
    glBindTexture(GL_TEXTURE_2D, texture.name_);
    // A texture that will be drawn small gets room for its texels and its smaller levels at once, and for no other
    // levels. One first drawn small is sent with its levels too, made from the texels in hand, where they are all
    // sent at once. One too small to have them all is made as any other.
    if (texture.drawn_small_first_ && !texels.empty()) texture.makes_smaller_levels_ = true;
    texture.has_fixed_levels_ = texture.makes_smaller_levels_ && std::max(size.x, size.y) >> sheet::kSmallerLevels > 0;
    if (texture.has_fixed_levels_) glTexStorage2D(GL_TEXTURE_2D, sheet::kSmallerLevels + 1, GL_RGBA8, size.x, size.y);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture.name_);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.makes_smaller_levels_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (texture.has_fixed_levels_) {
    texture.has_smaller_levels_ = true;
    if (texels.empty()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return UploadSmallerLevels(texture, Pixels{0, 0}, size, SmallerLevels(texels, size));
  }
  // Any other holds its texels alone until it is first drawn small: asked for a level beyond the first, the driver
  // sets aside room for every level down to a single texel, a third more than the texels, and clears it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.makes_smaller_levels_ ? sheet::kSmallerLevels : 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.empty() ? nullptr : texels.data());
  texture.has_smaller_levels_ = false;
  if (!texture.makes_smaller_levels_) return;
  MakeRoomForSmallerLevels(texture);
  if (!texels.empty()) UploadSmallerLevels(texture, Pixels{0, 0}, size, SmallerLevels(texels, size));
}

void Gpu::UploadPart(Texture& texture, Pixels corner, Pixels size, std::span<const std::uint32_t> texels,
                     std::span<const std::vector<std::uint32_t>> smaller) {
  glBindTexture(GL_TEXTURE_2D, texture.name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  if (!texture.has_smaller_levels_) return;
  if (!smaller.empty()) return UploadSmallerLevels(texture, corner, size, smaller);
  UploadSmallerLevels(texture, corner, size, SmallerLevels(texels, size));
}

void Gpu::MakeRoomForSmallerLevels(Texture& texture) {
  texture.has_smaller_levels_ = true;
  if (texture.has_fixed_levels_) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sheet::kSmallerLevels);
  for (int smaller = 1; smaller <= sheet::kSmallerLevels; ++smaller) {
    const Pixels size = glm::max(texture.Size() >> smaller, Pixels(1));
    glTexImage2D(GL_TEXTURE_2D, smaller, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
}

// The driver's own way to make the smaller levels, drawing each from the one above, holds on to memory long after
// the texture is gone, and more of it over a run. Halving the texels here costs little more than sending them.
void Gpu::UploadSmallerLevels(const Texture& texture, Pixels corner, Pixels size,
                              std::span<const std::vector<std::uint32_t>> levels) {
  for (int smaller = 1; smaller <= sheet::kSmallerLevels; ++smaller) {
    size = (size + 1) / 2;
    corner /= 2;
    // A level of the whole texture rounds its size down.
    const Pixels room = glm::max(texture.Size() >> smaller, Pixels(1)) - corner;
    const Pixels part = glm::min(size, room);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glTexSubImage2D(GL_TEXTURE_2D, smaller, corner.x, corner.y, part.x, part.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    levels[static_cast<std::size_t>(smaller - 1)].data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

std::vector<std::uint32_t> Gpu::ReadTexels(const Texture& texture) {
  const Pixels size = texture.Size();
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.x * size.y));
  // The software driver does not always wait for drawing into the texture that it has already sent on to its
  // threads, such as a camera's target once the window's frame has begun. Other textures have nothing to wait for.
  if (texture.is_target_) glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name_, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return texels;
}

Bitmap Gpu::Download(const Texture& texture) { return Bitmap::FromPremultiplied(texture.Size(), ReadTexels(texture)); }

Bitmap Gpu::DownloadWindow(Pixels size) {
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.x * size.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return Bitmap::FromPremultiplied(size, std::move(texels));
}

void Gpu::Delete(Texture& texture) {
  texture.has_fixed_levels_ = false;
  glDeleteTextures(1, &texture.name_);
  std::erase(textures_, std::exchange(texture.name_, 0));
}

}  // namespace engine
