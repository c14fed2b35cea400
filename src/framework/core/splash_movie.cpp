#include "framework/core/splash_movie.h"

#include "engine/device/movie/movie.h"
#include "framework/core/qor_settings.h"

namespace Qor {

void SplashMovie::Play() {
  const std::string& movie = QorSettings::settings().splash_video_path;
  if (!movie.empty()) engine::PlayMovie(movie);
}

}  // namespace Qor
