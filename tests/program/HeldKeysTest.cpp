// One press of a key does one thing, however long the key stays down.
#include "tests/program/User.h"

namespace {

using namespace support;

struct HeldKeys : User {
    void tabTo(HWND target, int presses) const {
        for (int i = 0; i < presses; ++i) {
            press({VK_TAB});
        }
        waitUntil("the control has the focus", [&] { return focusIn(main) == target; });
    }

    /// Holds the key until well after the next box has come up, and tells whether that box is still there.
    bool nextBoxOutlasts(WORD key) const {
        HWND before = GetForegroundWindow();
        HWND box = nullptr;
        {
            const HeldKey held{key};
            waitUntil("another box is in front", [&] {
                box = waitForDialog(program.id());
                return box != before && box == GetForegroundWindow();
            });
            held.repeat();
        }
        settle();
        return IsWindow(box);
    }
};

TEST_F(HeldKeys, EnterAnswersNeitherTheThroughCutQuestionNorTheReportAfterIt) {
    const auto part = workshop.makePart();
    open(part);
    enterDepth(L"25");
    tabTo(update, 3);

    ASSERT_TRUE(nextBoxOutlasts(VK_RETURN));
    EXPECT_TRUE(noServerWasStarted());
    EXPECT_EQ(storedDepth(part), "0.01");

    ASSERT_TRUE(nextBoxOutlasts(VK_RETURN)); // A new press, so it does answer Yes.
    EXPECT_THAT(answer().text, testing::StartsWith(L"Part updated with base height"));
    EXPECT_EQ(storedDepth(part), "0.02");
}

TEST_F(HeldKeys, TheSpaceBarDoesNotDismissAToolbarButtonsNotice) {
    tabTo(control(L"ToolbarWindow32"), 3);
    press({VK_RIGHT});
    ASSERT_TRUE(nextBoxOutlasts(VK_SPACE));
    EXPECT_THAT(answer().text, testing::StartsWith(L"Saving is not available"));
}

TEST_F(HeldKeys, TheEnterThatDismissesABoxPressesNothingBehindIt) {
    const auto part = workshop.makePart();
    open(part);
    enterDepth(L"12.5");
    tabTo(update, 3);
    plant("refuse", indexOf(writing, "Model.Recompute")); // A failure leaves the focus on Update.
    press({VK_RETURN});
    waitForDialog(program.id());
    finishedConversation();

    {
        const HeldKey enter{VK_RETURN};
        ASSERT_TRUE(focusMovesTo(update));
        enter.repeat();
    }
    settle();
    EXPECT_TRUE(noServerWasStarted());
    EXPECT_EQ(windowsOf(program.id()), std::vector{main});
    EXPECT_EQ(storedDepth(part), "0.01");
}

} // namespace
