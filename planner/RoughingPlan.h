// The volume to remove, its split into three roughing passes, and the tree that shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace planner {

struct PlannedPass {
    double volumeMm3 = 0;
    std::int16_t cuts = 0;
};

/// RoughCut-1, RoughCut-2 and Semi-Finish, in this order.
using RoughingPlan = std::array<PlannedPass, 3>;

struct PlanNode {
    std::wstring key;
    std::wstring parentKey; ///< Empty for the root.
    std::wstring text;
    std::wstring imageKey;
};

inline constexpr const wchar_t* planRootKey = L"tool";

/// Throws runtime::Overflow when the volume doesn't fit a double.
double volumeToRemoveMm3(double areaMm2, double depthMm);

/// Throws runtime::Overflow when a cut count doesn't fit 16 bits.
RoughingPlan planRoughing(double volumeMm3);

/// The root, then the three passes, then the five leaves of each pass.
std::vector<PlanNode> planNodes(const RoughingPlan& plan);

} // namespace planner
