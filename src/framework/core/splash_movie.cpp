/*
 * Starts the movie named by the settings, if there is one, and hands it over as an operation
 * belonging to the next scene load.
 */
#include "framework/core/splash_movie.h"

#include "engine/device/movie/movie.h"
#include "framework/core/qor_settings.h"
#include "framework/scenes/loadable_async_operation.h"

namespace Qor {

void SplashMovie::Play() {
  const std::string& movie = QorSettings::settings().splash_video_path;
  if (!movie.empty()) std::make_shared<LoadableAsyncOperation>(engine::PlayMovie(movie))->LoadForNextScene();
}

}  // namespace Qor
