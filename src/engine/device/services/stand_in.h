#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace engine {

/// Thrown by a call to a service that is not there.
class ServiceMissing : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

ENGINE_ENUM(ServiceHealth, int, Working, Failing, Missing);

/// Base of what plays a phone's service. An answer never comes inside the call, always comes, and comes after the same
/// number of frames on every machine, whatever the time scale.
class StandIn : public Tracked {
 public:
  static constexpr int kAnswerFrames = 2;

  /// For tests. Each service says what `Failing` does to it; with `Missing` its calls throw `ServiceMissing`.
  ServiceHealth health = ServiceHealth::Working;

 protected:
  /// A real service answers on a thread of its own. Ours does so while the frame waits, which keeps a run repeatable
  /// and lets the answer call the service again.
  enum class Thread { Main, Worker };

  explicit StandIn(std::string_view name);

  void ThrowIfMissing() const;
  void ThrowUnlessWorking() const;
  /// Working, on a mobile device that is online.
  bool CanReachServer() const;
  /// Answers that fall due in one frame come in the order in which they were given.
  void Answer(Thread thread, Callback<> answer, int frames = kAnswerFrames);

 private:
  struct Pending {
    long long frame;
    Thread thread;
    Callback<> answer;
  };

  void GiveDueAnswers();

  std::string_view name_;
  std::vector<Pending> pending_;
};

}  // namespace engine
