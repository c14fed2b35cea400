#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/event.h"

/// Small things that several stages of the workshop do alike.
namespace Workshop {

/// Adds or removes a listener, so that one list serves for enabling and for disabling.
template <class... Args>
void Wire(bool on, engine::Event<Args...>& event, std::type_identity_t<engine::Callback<Args...>> listener) {
  on ? event += listener : event -= listener;
}

void PlayTrashSound();
void SayMistake();

/// The piece of `text` with that index, counted from 0; empty when there are fewer.
std::string_view PieceOf(std::string_view text, char separator, int index);

}  // namespace Workshop
