/*
 * Plays a movie as a routine that decodes frames against the real clock and shows them on a
 * screen-filling renderer. PlayMovie hands out the job at once, while the routine holds its own
 * share of it and marks it done at the end. Every way out of decoding that is foreseen, the last
 * frame or a DamagedMovie, leads to the same clean-up and the same event.
 */
#include "engine/device/movie/movie.h"

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/device/movie/theora_stream.h"
#include "engine/input/picking.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

class MovieScreen final : public Renderer, public HitSource {
 public:
  static void Describe(Fields<MovieScreen>& fields) { fields.Inherit<Renderer>(); }

  // The texture and its picture are made for the first frame and then reused. Later frames only
  // replace the pixels, which relies on the frames of one stream all having the same size.
  void Show(Bitmap frame) {
    if (texture_) {
      texture_->Edit() = std::move(frame);
    } else {
      texture_ = std::make_shared<WritableTexture>(std::move(frame));
      picture_ = Picture(texture_);
    }
  }

  bool IsOverlay() const override { return true; }
  // An empty reference is still a hit, unlike an empty optional. So a touch at any point ends here
  // and belongs to no object.
  std::optional<Ref<Object>> HitAt(Vec2) override { return Ref<Object>{}; }

  void Draw(Painter& painter) const override {
    const Box whole{{0, 0}, Vec2(screen::Size())};
    // Until the first frame arrives there is no picture, and the screen is plain white.
    if (!picture_) return painter.DrawPicture({}, whole, kWhite);
    const Vec2 stretch = whole.Size() / picture_.Size();
    // The larger factor leaves no gap. A 1280 x 720 movie on a 2400 x 1080 screen has factors
    // 1.875 and 1.5; it is drawn at 2400 x 1350 and loses 135 pixels above and below.
    painter.DrawPicture(picture_, Box::Around(whole.Center(), picture_.Size() * std::max(stretch.x, stretch.y)));
  }

 private:
  void OnWake() override {
    order = std::numeric_limits<int>::max();
    picking::AddSource(HitLayer::StandIn, this);
  }

  std::shared_ptr<WritableTexture> texture_;
  Picture picture_;
};

class Showing final : public Job {
 public:
  // Both parameters are taken by value because the routine outlives the call that starts it.
  static Routine Run(std::shared_ptr<Showing> self, std::string file) {
    const Ref<Object> screen = Object::Create("Movie", &scenes::Kept().Top());
    const Ref<MovieScreen> movie = screen->Add<MovieScreen>();
    // Gives the caller time to subscribe to `on_done` before even a missing file can end the job.
    co_await NextFrame{};
    try {
      TheoraStream stream(Read(file));
      const double start = clock::PreciseRealTime();
      for (double end_of_frame = start; stream.Advance();) {
        // Ends are added up from the start, not from the present time, so delays do not pile up.
        // At 25 frames a second they fall at 0.04, 0.08 and 0.12; if the clock already stands at
        // 0.09, the first two frames are decoded but not shown. Decoding cannot be skipped, as
        // later frames build on earlier ones.
        end_of_frame += stream.FrameSeconds();
        if (end_of_frame <= clock::PreciseRealTime()) continue;
        if (HasGraphics()) movie->Show(stream.Frame());
        co_await Until([&] { return clock::PreciseRealTime() >= end_of_frame; });
      }
    } catch (const DamagedMovie& error) {
      log::Error("cannot play the movie {}: {}", file, error.what());
    }
    screen->Destroy();
    // Set before the event, so a handler finds the progress complete.
    self->progress_ = 1;
    self->on_done.RaiseGuarded("the end of a movie");
  }

 private:
  static std::string Read(const std::string& file) {
    const auto path = content::Find("streaming/" + file);
    auto bytes = path ? ReadFile(*path) : std::nullopt;
    // Thrown as a DamagedMovie so that a missing file takes the same path through the log as a
    // broken one.
    if (!bytes) throw DamagedMovie("there is no such file in content/streaming");
    return std::move(*bytes);
  }
};

}  // namespace

std::shared_ptr<Job> PlayMovie(std::string_view file) {
  const auto showing = std::make_shared<Showing>();
  StartRoutine(WholeRun(), Showing::Run(showing, std::string(file)));
  return showing;
}

}  // namespace engine
