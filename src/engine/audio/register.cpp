/*
 * Makes the speaker component and the .ogg file kind known to a registry. The check for a sound
 * decodes it in full and turns both damage and silence into a ContentError that names the file.
 */
#include "engine/audio/register.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/speaker.h"
#include "engine/audio/vorbis.h"
#include "engine/content/content.h"
#include "engine/core/files.h"

namespace engine {
namespace {

/// 40 dB below full scale.
constexpr int kAudible = 328;

void CheckSound(std::string_view name) {
  const std::string file = fmt::format("{}.ogg", name);
  try {
    const auto samples = vorbis::Decode(ReadFile(content::Find(file).value()).value_or(""));
    // One sample of 328 or more, in either channel and of either sign, is enough to pass.
    if (std::ranges::none_of(samples, [](int sample) { return std::abs(sample) >= kAudible; })) {
      throw ContentError(fmt::format("{}: it is silent", file));
    }
  } catch (const vorbis::Damaged& damage) {
    throw ContentError(fmt::format("{}: cannot be played, since {}", file, damage.what()));
  }
}

}  // namespace

void RegisterAudio(Registry& registry) {
  registry.Add<Speaker>();
  registry.AddFileKind(".ogg", CheckSound);
}

}  // namespace engine
