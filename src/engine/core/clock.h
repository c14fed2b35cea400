#pragma once

#include <chrono>
#include <cstdint>

/// All in seconds. Game time follows the time scale; real time does not. Both stand still between frames.
namespace engine::clock {

inline constexpr float kFrame = 1.f / 60;
inline constexpr float kPhysicsStep = 0.02f;
/// However long a frame took, the clocks advance by no more.
inline constexpr float kLongestFrame = 0.1f;

/// Since the run began. During a physics step it is that step's time.
float Time();
/// Game time since the last frame: 0 while paused, and the step's length during a physics step.
float Delta();
float RealTime();
float RealDelta();

/// For deadlines, which must stay exact in a run of many hours.
double PreciseTime();
double PreciseRealTime();

/// 0 while the first scene wakes, 1 in the first frame.
std::int64_t Frame();

float Scale();
/// Counts from the next frame. Loading a scene does not reset it.
void SetScale(float scale);

/// The system's in a live run. Otherwise it starts at a fixed noon and follows real time.
std::chrono::system_clock::time_point Calendar();
/// `Calendar` as the clock on the player's wall shows it.
std::chrono::local_time<std::chrono::system_clock::duration> LocalCalendar();
/// Lets time pass for the calendar alone, as it does in the background.
void SkipCalendar(std::chrono::seconds gap);

// The frame loop's calls.
void BeginFrame(float real_seconds);
/// Enters the next physics step that is due; when there is none, returns to frame time and answers false.
bool NextPhysicsStep();

}  // namespace engine::clock
