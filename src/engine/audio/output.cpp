#include "engine/audio/output.h"

#include <alsa/asoundlib.h>

#include <cstdlib>

#include <algorithm>
#include <list>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// A decoded clip.
struct Buffer {
  Clip clip;
  ALuint name = 0;
  std::size_t bytes = 0;
};

/// A voice as the device plays it.
struct Channel {
  std::uint64_t id = 0;
  ALuint source = 0;
  ALuint buffer = 0;
  bool finishing = false;

  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  void Adjust(const Voice& voice) const {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    // After a slow frame the device is ahead of the game. What it has finished is not begun again, unless it loops.
    const ALint state = State();
    const bool waits = state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && voice.loop);
    if (voice.held && state == AL_PLAYING) alSourcePause(source);
    if (!voice.held && waits) alSourcePlay(source);
  }
};

class OpenAlOutput final : public Output {
 public:
  /// Takes the device, which may be null.
  static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
      return std::make_unique<OpenAlOutput>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }
  OpenAlOutput(const OpenAlOutput&) = delete;

  ~OpenAlOutput() override {
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Follow(std::span<const Voice> voices) override {
    CloseChannels(voices);
    for (const Voice& voice : voices) {
      const Channel* channel = Find(voice.id);
      if (!channel) channel = OpenChannel(voice);
      if (channel) channel->Adjust(voice);
    }
    DropIdleBuffers();
  }

  void LetFinish(std::uint64_t id) override {
    if (Channel* channel = Find(id)) channel->finishing = true;
  }

  void Capture(float seconds, std::vector<float>& samples) override {
    capture_owed_ += seconds * kCaptureRate;
    const auto count = static_cast<ALCsizei>(capture_owed_);
    capture_owed_ -= static_cast<float>(count);
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(device_, samples.data() + start, count);
  }

  std::size_t DecodedBytes() const override { return decoded_bytes_; }

 private:
  Channel* Find(std::uint64_t id) {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    return channel == channels_.end() ? nullptr : &*channel;
  }

  /// Null when the clip is damaged or the device has no source left.
  const Channel* OpenChannel(const Voice& voice) {
    Channel channel{.id = voice.id, .buffer = BufferFor(voice.clip)};
    if (channel.buffer) alGenSources(1, &channel.source);
    if (!channel.source) return nullptr;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(channel.source, AL_SAMPLE_OFFSET, voice.sample);
    return &channels_.emplace_back(channel);
  }

  void CloseChannels(std::span<const Voice> wanted) {
    std::erase_if(channels_, [&](const Channel& channel) {
      const bool stays = channel.finishing ? channel.State() == AL_PLAYING
                                           : std::ranges::find(wanted, channel.id, &Voice::id) != wanted.end();
      if (!stays) alDeleteSources(1, &channel.source);
      return !stays;
    });
  }

  /// 0 when the clip is damaged.
  ALuint BufferFor(const Clip& clip) {
    if (const auto known = std::ranges::find(buffers_, clip, &Buffer::clip); known != buffers_.end()) {
      buffers_.splice(buffers_.end(), buffers_, known);
      return known->name;
    }
    const std::vector<std::int16_t> samples = clip.Decode();
    if (samples.empty()) return 0;
    Buffer& buffer = buffers_.emplace_back(Buffer{.clip = clip, .bytes = std::span(samples).size_bytes()});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(buffer.bytes), clip.SampleRate());
    decoded_bytes_ += buffer.bytes;
    return buffer.name;
  }

  void DropIdleBuffers() {
    buffers_.remove_if([&](const Buffer& buffer) {
      if (buffer.clip && decoded_bytes_ <= kDecodedBudget) return false;
      if (std::ranges::find(channels_, buffer.name, &Channel::buffer) != channels_.end()) return false;
      alDeleteBuffers(1, &buffer.name);
      decoded_bytes_ -= buffer.bytes;
      return true;
    });
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Channel> channels_;
  std::list<Buffer> buffers_;  // the one started last is at the back
  std::size_t decoded_bytes_ = 0;
  float capture_owed_ = 0;  // the part of a sample left over from the last capture
};

}  // namespace

// While the library looks for a device, it and ALSA print what they tried and why it failed: on a machine without a
// sound card that is ten lines, which say less than the one that the caller logs. A player who sets ALSOFT_LOGLEVEL
// still hears from the library. Changing the environment is safe only before other threads read it, so this is done
// once at the start of the program, not here.
void KeepSoundLibraryQuiet() { setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0); }

std::unique_ptr<Output> Output::OpenDevice() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  ALCdevice* device = alcOpenDevice(nullptr);
  snd_lib_error_set_handler(nullptr);
  return OpenAlOutput::Open(device, {});
}

std::unique_ptr<Output> Output::OpenCapture() {
  return OpenAlOutput::Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kCaptureRate});
}

}  // namespace engine
