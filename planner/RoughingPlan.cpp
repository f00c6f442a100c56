/*
 * Turns a pocket's area and depth into a volume, splits that volume over three fixed passes, and
 * lays the result out as tree nodes. The passes table drives both later steps: planRoughing fills
 * one PlannedPass per row, and planNodes pairs rows with planned passes by index, so both must
 * keep the same order. Only the volumes and cut counts are computed; tools, rates and depths of
 * cut are fixed texts.
 */
#include "planner/RoughingPlan.h"

#include "runtime/Numbers.h"

namespace planner {
namespace {

struct RoughingPass {
    const wchar_t* caption;
    const wchar_t* key;
    const wchar_t* leafKeyPrefix;
    // The shares add up to 1, so the passes together remove the whole volume.
    double share;
    // Cubic millimetres per cut: of 10000, RoughCut-1 gets 6000, and 6000 / 1600 = 3.75 is rounded
    // to 4 cuts.
    double divisor;
    const wchar_t* toolText;
    const wchar_t* rateText;
    const wchar_t* depthOfCutText;
};

// The texts are the plan's own and don't follow the catalogue, which gives the 2 mm end mill 1 mm a cut.
constexpr std::array<RoughingPass, std::tuple_size_v<RoughingPlan>> passes{{
    {.caption = L"RoughCut-1",
     .key = L"rough1",
     .leafKeyPrefix = L"r1",
     .share = 0.6,
     .divisor = 1600,
     .toolText = L"Tool : 4mm End Mill",
     .rateText = L"@Rate : 800 mm/min",
     .depthOfCutText = L"Depth of Cut : 2mm"},
    {.caption = L"RoughCut-2",
     .key = L"rough2",
     .leafKeyPrefix = L"r2",
     .share = 0.3,
     .divisor = 500,
     .toolText = L"Tool : 2mm End Mill",
     .rateText = L"@Rate : 500 mm/min",
     .depthOfCutText = L"Depth of Cut : 2mm"},
    {.caption = L"Semi-Finish",
     .key = L"sf",
     .leafKeyPrefix = L"r3",
     .share = 0.1,
     .divisor = 300,
     .toolText = L"Tool : 1mm End Mill",
     .rateText = L"@Rate : 300 mm/min",
     .depthOfCutText = L"Depth of Cut : 1mm"},
}};

constexpr const wchar_t* branchImage = L"tool";
constexpr const wchar_t* leafImage = L"toolsmal";

void appendLeaves(std::vector<PlanNode>& nodes, const RoughingPass& pass, const PlannedPass& planned) {
    const auto append = [&](const std::wstring& keySuffix, const std::wstring& text) {
        nodes.push_back({pass.leafKeyPrefix + keySuffix, pass.key, text, leafImage});
    };
    append(L"mill", pass.toolText);
    append(L"volremove", L"Machines : " + runtime::formatNumber(planned.volumeMm3) + L" cu mm");
    append(L"rate", pass.rateText);
    append(L"depth", pass.depthOfCutText);
    append(L"cuts", L"Cuts : " + std::to_wstring(planned.cuts) + L" total");
}

} // namespace

double volumeToRemoveMm3(double areaMm2, double depthMm) {
    return runtime::multiply(depthMm, areaMm2);
}

RoughingPlan planRoughing(double volumeMm3) {
    RoughingPlan plan;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        plan[i].volumeMm3 = volumeMm3 * passes[i].share;
        // A small volume can round to 0 cuts: of 500 cubic millimetres RoughCut-1 gets 300, and
        // 300 / 1600 is about 0.19. RoughCut-2 is the first to overflow, above about 54.6 million.
        plan[i].cuts = runtime::toInt16(plan[i].volumeMm3 / passes[i].divisor);
    }
    return plan;
}

std::vector<PlanNode> planNodes(const RoughingPlan& plan) {
    std::vector<PlanNode> nodes{{planRootKey, L"", L"Roughing Plan", branchImage}};
    // All branches go in before the leaves, so a node's parent is in the list ahead of it.
    for (const RoughingPass& pass : passes) {
        nodes.push_back({pass.key, planRootKey, pass.caption, branchImage});
    }
    for (std::size_t i = 0; i < passes.size(); ++i) {
        appendLeaves(nodes, passes[i], plan[i]);
    }
    return nodes;
}

} // namespace planner
