#pragma once

#include <utility>
#include <vector>

#include "engine/core/chance.h"

/// Swaps each item in turn with any of them all.
template <class T>
void Shuffle(std::vector<T>& deck) {
  for (T& item : deck) std::swap(item, deck[engine::chance::Range(0, static_cast<int>(deck.size()))]);
}
