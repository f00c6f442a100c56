// A typed depth against the base height.
#include "planner/PocketData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PocketData, DepthWithinRoundingErrorEqualsTheBaseHeight) {
    struct Case {
        double baseHeightM;
        double depthMm;
        bool reaches;
        bool exceeds;
    };
    const std::vector<Case> cases{
        {0.02, 19.999999, false, false}, {0.02, 20, true, false},    {0.02, 20.000001, true, true},
        {0.0637, 63.7, true, false},     {0.0049, 4.9, true, false},
    };
    for (const auto& [baseHeightM, depthMm, reaches, exceeds] : cases) {
        const planner::PocketData pocket{.baseHeightMm = baseHeightM * 1000};
        EXPECT_EQ(reachesBaseHeight(pocket, depthMm), reaches) << depthMm;
        EXPECT_EQ(exceedsBaseHeight(pocket, depthMm), exceeds) << depthMm;
    }
}

} // namespace
