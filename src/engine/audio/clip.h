#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"

namespace engine {

/// A handle to one Ogg Vorbis sound, cheap to copy. It tests false when empty or unloaded, and then reads as a
/// nameless sound of no length.
///
/// A file is not opened until its length is asked for. If it proves damaged, that is logged once as a fault, and
/// the clip plays as silence, so that whatever waits for its end goes on.
class Clip {
 public:
  Clip() = default;
  Clip(std::nullptr_t) {}

  /// By resource name: "Sounds/NonLanguage/victory". Empty when there is none; nothing is logged.
  /// All handles to one resource are equal.
  static Clip Load(std::string_view resource);
  /// Every clip in and below a resource folder: "Sounds/MultiLanguage/English/".
  static std::vector<Clip> LoadFolder(std::string_view folder);
  /// Logs an error and is empty when the bytes are no sound. May be called on any thread.
  static Clip FromBytes(std::string name, std::string ogg);

  /// Frees the sound for all its handles, and stops the speakers that play it.
  void Unload() const;
  explicit operator bool() const;
  /// Unloaded and empty handles are all equal.
  bool operator==(const Clip& other) const;

  /// Of the file, without folder or extension.
  const std::string& Name() const;
  /// In seconds, at a pitch of 1.
  float Length() const;
  /// In each channel.
  int Samples() const;
  int SampleRate() const;
  int Channels() const;

  /// Channels are interleaved. Decodes anew on every call.
  std::vector<std::int16_t> Decode() const;

 private:
  class Data;

  explicit Clip(std::shared_ptr<Data> data) : data_(std::move(data)) {}

  std::shared_ptr<Data> data_;
};

/// A resource name, or only its last part where no other sound has that: "victory".
template <>
struct Codec<Clip> {
  static void Read(const Node& node, Clip& clip, Reader&);
};

}  // namespace engine
