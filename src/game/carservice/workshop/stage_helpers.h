#pragma once

#include <string_view>

/// Small things that several stages of the workshop do alike.
namespace Workshop {

void PlayTrashSound();
void SayMistake();

/// The piece of `text` with that index, counted from 0; empty when there are fewer.
std::string_view PieceOf(std::string_view text, char separator, int index);

}  // namespace Workshop
