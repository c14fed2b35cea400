#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "engine/device/services/stand_in.h"

namespace engine {

/// The store's review sheet. It shows "Review Sheet" above all canvases, which goes by itself after `kSheetSeconds`
/// of real time, or sooner by a touch on "Review Close".
///
/// `Failing`, offline or off mobile: no sheet, and the answer is `on_failed`.
class StoreReview final : public StandIn {
 public:
  static constexpr float kSheetSeconds = 2;

  static StoreReview& Current();
  StoreReview();

  /// Exactly one of the two is called, on a worker thread.
  void Ask(Callback<> on_complete, Callback<> on_failed);

  int TimesAsked() const { return times_asked_; }

 private:
  Routine ShowSheet(Callback<> on_complete, Callback<> on_failed);

  int times_asked_ = 0;
};

/// The store's check for a newer version of the game.
///
/// `Failing`, offline or off mobile: it is skipped as if there were none.
class StoreUpdate final : public StandIn {
 public:
  static constexpr int kDownloadSteps = 4;

  /// All are called on a worker thread.
  struct Listener {
    Callback<std::int64_t> on_begin;     ///< with the bytes to come
    Callback<std::int64_t> on_progress;  ///< with the bytes so far
    Callback<> on_skipped;
  };

  static StoreUpdate& Current();
  StoreUpdate();

  /// Always ends in `on_skipped`, also after a download, since the stand-in has nothing to install.
  void Check(Listener listener);

  /// The size of the update on offer; 0 for none.
  std::int64_t offered_bytes = 0;
};

}  // namespace engine
