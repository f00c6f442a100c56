// The plan's figures and its nodes.
#include "planner/RoughingPlan.h"

#include "runtime/Numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace planner;

TEST(RoughingPlan, CountsTheCutsOfEachPass) {
    const std::vector<std::pair<double, std::array<int, 3>>> cases{
        {10000, {4, 6, 3}}, {7500, {3, 4, 2}}, {12000, {4, 7, 4}},    {4000, {2, 2, 1}},
        {1500, {1, 1, 0}},  {0, {0, 0, 0}},    {-7500, {-3, -4, -2}}, {54'612'499.99, {20480, 32767, 18204}}};
    for (const auto& [volumeMm3, cuts] : cases) {
        const RoughingPlan plan = planRoughing(volumeMm3);
        EXPECT_EQ((std::array<int, 3>{plan[0].cuts, plan[1].cuts, plan[2].cuts}), cuts) << volumeMm3;
    }
}

TEST(RoughingPlan, FailsForWhatDoesNotFit) {
    EXPECT_THROW(planRoughing(54'612'500), runtime::Overflow);
    EXPECT_THROW(planRoughing(-54'614'167), runtime::Overflow);
    EXPECT_THROW(volumeToRemoveMm3(1000, -1e308), runtime::Overflow);
}

TEST(RoughingPlan, HasNineteenNodesWithParentsBeforeChildren) {
    std::vector<std::wstring> nodes;
    for (const PlanNode& node : planNodes(planRoughing(10000))) {
        nodes.push_back(node.parentKey + L'/' + node.key + L" [" + node.imageKey + L"] " + node.text);
    }
    const std::vector<std::wstring> expected{
        L"/tool [tool] Roughing Plan",
        L"tool/rough1 [tool] RoughCut-1",
        L"tool/rough2 [tool] RoughCut-2",
        L"tool/sf [tool] Semi-Finish",
        L"rough1/r1mill [toolsmal] Tool : 4mm End Mill",
        L"rough1/r1volremove [toolsmal] Machines : 6000.00 cu mm",
        L"rough1/r1rate [toolsmal] @Rate : 800 mm/min",
        L"rough1/r1depth [toolsmal] Depth of Cut : 2mm",
        L"rough1/r1cuts [toolsmal] Cuts : 4 total",
        L"rough2/r2mill [toolsmal] Tool : 2mm End Mill",
        L"rough2/r2volremove [toolsmal] Machines : 3000.00 cu mm",
        L"rough2/r2rate [toolsmal] @Rate : 500 mm/min",
        L"rough2/r2depth [toolsmal] Depth of Cut : 2mm",
        L"rough2/r2cuts [toolsmal] Cuts : 6 total",
        L"sf/r3mill [toolsmal] Tool : 1mm End Mill",
        L"sf/r3volremove [toolsmal] Machines : 1000.00 cu mm",
        L"sf/r3rate [toolsmal] @Rate : 300 mm/min",
        L"sf/r3depth [toolsmal] Depth of Cut : 1mm",
        L"sf/r3cuts [toolsmal] Cuts : 3 total",
    };
    EXPECT_EQ(nodes, expected);
}

} // namespace
