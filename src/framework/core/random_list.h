#pragma once

#include <cstdlib>
#include <vector>

#include "framework/core/utils.h"

namespace Qor::Utility {

/// A list that hands out its items in one shuffled order, round and round, until its length changes by two or more.
template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  /// The empty value from an empty list.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0) return {};
    if (std::abs(count - last_shuffled) > 1) {
      Utils::ShuffleThis(*this);
      last_shuffled = count;
      index = 0;
    }
    index = (index + 1) % count;
    return (*this)[static_cast<std::size_t>(index)];
  }

  void ForceShuffle() { last_shuffled = kNeverShuffled; }

 private:
  static constexpr int kNeverShuffled = -3;

  int last_shuffled = kNeverShuffled;  // the length at that time
  int index = 0;
};

}  // namespace Qor::Utility
