#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Hands one of the system's events to the input feed, the screen or the life events.
void Deliver(const SDL_Event& event, SDL_Window& window);

/// Gives the screen the window's size in real pixels.
void FitScreenTo(SDL_Window& window);

}  // namespace engine
