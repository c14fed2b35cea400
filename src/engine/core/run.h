#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// Everything that a run takes from outside. Equal settings and equal touches give an equal run.
struct RunSettings {
  /// Searched in order; the first that has a file wins.
  std::vector<std::filesystem::path> content_dirs;
  /// Preferences, caches and whatever else the game writes.
  std::filesystem::path data_dir;
  std::uint64_t seed = 1;
  Pixels screen_size{1280, 720};
  std::string device = "desktop";
  /// The device's language as a two-letter code; empty to ask the system.
  std::string language;
  /// A person is playing: the calendar, the speaker and the browser are the real ones.
  bool live = false;
};

/// One life of the game, from start to quit, and the owner of all run-wide state. One exists at a time.
class Run final : public Tracked {
 public:
  explicit Run(RunSettings settings);
  Run(const Run&) = delete;
  ~Run() override;

  /// Throws when there is none.
  static Run& Current();
  static bool Exists();

  const RunSettings& Settings() const { return settings_; }
  bool IsMainThread() const { return std::this_thread::get_id() == main_thread_; }

 private:
  template <class T>
  friend class PerRun;

  struct State {
    void* holder;
    void (*destroy)(void* holder);
  };

  RunSettings settings_;
  std::thread::id main_thread_ = std::this_thread::get_id();
  std::recursive_mutex states_mutex_;
  std::vector<State> states_;
};

/// The owner for lambdas of static classes.
inline Owner WholeRun() { return &Run::Current(); }

/// A static variable that is made on first use and ends with the run, later ones first.
///
/// Set-up that may come back to the same variable belongs in a public `T::OnFirstUse()`, called after construction.
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;
  PerRun(const PerRun&) = delete;

  T* operator->() { return &**this; }
  T& operator*() {
    T* value = value_.load(std::memory_order_acquire);
    return value ? *value : Make();
  }

  /// Null when nothing has used it yet, or when the run has ended it.
  T* IfMade() const { return value_.load(std::memory_order_acquire); }

 private:
  T& Make() {
    Run& run = Run::Current();
    const std::lock_guard lock(run.states_mutex_);
    if (T* made_meanwhile = IfMade()) return *made_meanwhile;
    T* value = new T();
    value_.store(value, std::memory_order_release);
    run.states_.push_back({this, [](void* holder) { delete static_cast<PerRun*>(holder)->value_.exchange(nullptr); }});
    if constexpr (requires { value->OnFirstUse(); }) value->OnFirstUse();
    return *value;
  }

  std::atomic<T*> value_ = nullptr;
};

}  // namespace engine
