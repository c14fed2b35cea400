/*
 * Plays the store's review sheet and its update check. Both throw at once when the service is
 * missing, and give their other outcomes later, on a worker thread. Ask starts a routine that
 * waits for the sheet to go, while Check queues its whole series of answers in one go.
 */
#include "engine/device/services/store.h"

#include "engine/core/run.h"
#include "engine/device/services/stand_in_screen.h"

namespace engine {
namespace {

PerRun<StoreReview> review;
PerRun<StoreUpdate> update;

}  // namespace

StoreReview& StoreReview::Current() { return *review; }

StoreReview::StoreReview() : StandIn("review service") {}

void StoreReview::Ask(Callback<> on_complete, Callback<> on_failed) {
  ThrowIfMissing();
  // Comes after the check, so an ask that throws is not counted.
  ++times_asked_;
  StartRoutine(this, ShowSheet(std::move(on_complete), std::move(on_failed)));
}

Routine StoreReview::ShowSheet(Callback<> on_complete, Callback<> on_failed) {
  const Ref<StandInScreen> sheet = CanReachServer() ? StandInScreen::Open("device/review") : nullptr;
  if (!sheet) {
    Answer(Thread::Worker, std::move(on_failed));
    co_return;
  }
  sheet->SetTimer(kSheetSeconds);
  sheet->on_time_up += {sheet, &StandInScreen::Close};
  // The timer and the close button both destroy the sheet, which empties this reference.
  co_await Until([&] { return !sheet; });
  Answer(Thread::Worker, std::move(on_complete));
}

StoreUpdate& StoreUpdate::Current() { return *update; }

StoreUpdate::StoreUpdate() : StandIn("update service") {}

void StoreUpdate::Check(Listener listener) {
  ThrowIfMissing();
  int frames = 0;
  const auto answer_next = [&](Callback<> answer) {
    // Each answer falls due 2 frames after the one before: begin at 2, progress at 4, 6, 8 and 10,
    // skipped at 12. With no update to offer, skipped comes at 2.
    Answer(Thread::Worker, std::move(answer), frames += kAnswerFrames);
  };
  if (offered_bytes > 0 && CanReachServer()) {
    answer_next({this, std::bind_front(listener.on_begin, offered_bytes)});
    for (int step = 1; step <= kDownloadSteps; ++step) {
      // Multiplying first makes the last step the whole size: 10 bytes give 2, 5, 7 and 10.
      answer_next({this, std::bind_front(listener.on_progress, offered_bytes * step / kDownloadSteps)});
    }
  }
  answer_next(listener.on_skipped);
}

}  // namespace engine
