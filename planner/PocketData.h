// What is known of the pocket on screen.
#pragma once

#include <string>

namespace planner {

/// Where the plan takes its depth from.
enum class DepthSource : char { none = 0, part = 'P', user = 'U' };

struct PocketData {
    std::wstring path{};
    double areaMm2 = 0;
    double depthMm = 0;
    double baseHeightMm = 0;
    double volumeMm3 = 0;
    DepthSource depthSource = DepthSource::none;
};

/// Whether a pocket of this depth would go through the base.
bool reachesBaseHeight(const PocketData& pocket, double depthMm);

/// Whether it would be deeper than the base is high.
bool exceedsBaseHeight(const PocketData& pocket, double depthMm);

} // namespace planner
