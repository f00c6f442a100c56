#include "planner/PocketData.h"

namespace planner {
namespace {

// The base height comes from metres and is not exact: 0.0637 m is 63.70000000000001 mm, and a typed
// 63.7 must still count as equal to it.
constexpr double toleranceMm = 1e-9;

} // namespace

bool reachesBaseHeight(const PocketData& pocket, double depthMm) {
    return depthMm - pocket.baseHeightMm >= -toleranceMm;
}

bool exceedsBaseHeight(const PocketData& pocket, double depthMm) {
    return depthMm - pocket.baseHeightMm > toleranceMm;
}

} // namespace planner
