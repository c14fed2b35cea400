#pragma once

#include <memory>
#include <string_view>

#include "engine/core/job.h"

namespace engine {

/// Plays an Ogg Theora file from the streaming folder, in real time and without sound, above everything and over white.
/// It fills the screen, cropped if need be, and takes all touches. Frames go on underneath, so whatever should follow
/// it waits for the job.
///
/// A missing or damaged file is logged as an error, and the job is done in the next frame.
std::shared_ptr<Job> PlayMovie(std::string_view file);

}  // namespace engine
