#pragma once

#include <span>
#include <vector>

namespace Qor {

/// Picks an index with a chance in proportion to its weight; -1 when there are none.
class WeightedRandom {
 public:
  /// The running sums of the weights' shares.
  static std::vector<float> CalcLookups(std::span<const float> weights);
  static int PrecalculatedRandomW(std::span<const float> lookups);
  static int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace Qor
