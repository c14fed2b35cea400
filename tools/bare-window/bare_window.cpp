// The least that a program drawing with OpenGL ES can cost: a window that is cleared and shown 60 times a second,
// paced as the game paces its frames. Its processor time is what the game's own is measured against.
//
//   bare-window [--window WxH] [--seconds S]

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

// User and system time of the whole process, so that threads started by the driver count as well.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int count, char** arguments) {
  int width = 1280, height = 720;
  double seconds = 0;  // until the window is closed
  // Options come as pairs of a name and a value, so the loop stops where no value can follow.
  for (int i = 1; i + 1 < count; i += 2) {
    const std::string_view name = arguments[i];
    if (name == "--window") {
      std::sscanf(arguments[i + 1], "%dx%d", &width, &height);
    } else if (name == "--seconds") {
      seconds = std::atof(arguments[i + 1]);
    } else {
      std::fprintf(stderr, "usage: bare-window [--window WxH] [--seconds S]\n");
      return 2;
    }
  }

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  // As the game asks for its context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window leaves the context null too, and one check covers both.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_DisplayMode display{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
  // Some displays of 59.94 Hz report 59, hence the limit. On a slower one, waiting for the refresh
  // would hold the loop below 60 frames, so the sleep alone paces it. An unknown rate reads 0 and
  // counts as slow.
  SDL_GL_SetSwapInterval(display.refresh_rate >= 59 ? 1 : 0);

  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  const Clock::time_point start = Clock::now();
  // Taken after the window is set up, so that the cost of starting is left out.
  const double processor_start = ProcessorSeconds();
  long frames = 0;
  for (Clock::time_point due = start; seconds <= 0 || Clock::now() - start < std::chrono::duration<double>(seconds);) {
    // Counts from the last due time, not from waking up, so that small delays do not add up. After
    // a long delay the frame is due at once, and the missed ones are not made up for: with the
    // last due at 100 ms and the clock at 130, the next is due at 130, not 116.7.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    SDL_Event event;
    bool closed = false;
    while (SDL_PollEvent(&event)) closed |= event.type == SDL_QUIT;
    if (closed) break;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    ++frames;
  }
  // Processor time is given per second of running: 0.05 s used in 10 s prints as 5.0 ms.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%ld frames in %.2f s, %.1f ms of processor time a second\n", frames, elapsed,
              (ProcessorSeconds() - processor_start) / elapsed * 1000);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
