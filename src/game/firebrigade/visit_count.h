#pragma once

#include <algorithm>

#include "engine/core/prefs.h"

/// The number of the next drive. The more drives, the more buckets fill the tank and the bigger the fire.
namespace visit_count {

inline constexpr char kKey[] = "VisitCount";
inline constexpr int kMostRescues = 6;

inline int Stored() { return engine::Prefs::GetInt(kKey, 1); }

/// How many animals wait at the fire, and how many windows burn: at least one, whatever is stored.
inline int Rescues() { return std::clamp(Stored(), 1, kMostRescues); }

}  // namespace visit_count
