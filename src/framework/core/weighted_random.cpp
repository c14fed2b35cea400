#include "framework/core/weighted_random.h"

#include <numeric>

#include "engine/core/chance.h"

namespace Qor {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  std::vector<float> lookups;
  for (float sum = 0; const float weight : weights) lookups.push_back(sum += weight / total);
  return lookups;
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
  if (lookups.empty()) return -1;
  // The last sum is left out of the search: rounding may leave it just below a needle of 1.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, engine::chance::Value()) -
                          lookups.begin());
}

}  // namespace Qor
