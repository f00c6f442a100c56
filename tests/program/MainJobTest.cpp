// Opening a part, recalculating and updating, against the stand-in in its own process.
#include "tests/program/User.h"

namespace {

using namespace support;
using testing::Contains;

using MainJob = User;

const Box throughAllQuestion{
    L"This will make the pocket - Through All.\r\n\r\nAre you sure you want to update the pocket depth ?",
    MB_YESNO};

TEST_F(MainJob, OpenRecalculateUpdateAndOpenAgain) {
    const auto part = workshop.makePart();
    open(part.filename()); // The bare name is enough: the dialog starts in the program's folder.
    // The volume is area times depth: 1000 by 10 gives 10000.00.
    EXPECT_EQ(fields(), (Lines{L"10000.00", L"1000.00", L"10.00"}));
    EXPECT_EQ(shownNodes(tree), collapsedPlan);

    enterDepth(L"7.5");
    click(recalculate);
    EXPECT_TRUE(depthIsReadyForTyping());
    EXPECT_EQ(fields(), (Lines{L"7500.00", L"1000.00", L"7.5"}));
    clickTool(Tool::expand);
    ASSERT_TRUE(focusMovesTo(tree));
    settle();
    EXPECT_THAT(shownNodes(tree), Contains(L"  Machines : 4500.00 cu mm"));
    // Recalculating changes only what is shown. The part keeps its 10 mm until Update is pressed.
    EXPECT_EQ(storedDepth(part), "0.01");

    enterDepth(L"12.5 mm");
    click(update);
    EXPECT_EQ(answer(), updated);
    EXPECT_EQ(finishedConversation(), writing);
    EXPECT_TRUE(depthIsReadyForTyping());
    // Updating neither recalculates nor tidies the field: the volume is still the one for 7.5, and
    // the depth stays as it was typed, unit included.
    EXPECT_EQ(fields(), (Lines{L"7500.00", L"1000.00", L"12.5 mm"}));

    open(part);
    // Reading the part again brings everything into line: 1000 by 12.5 gives 12500.00, and the
    // depth is back to two decimals.
    EXPECT_EQ(fields(), (Lines{L"12500.00", L"1000.00", L"12.50"}));
    EXPECT_EQ(shownNodes(tree), collapsedPlan);
}

TEST_F(MainJob, ACutDeeperThanTheBaseIsPlannedOnlyDownToTheBase) {
    open(workshop.makePart({.depth = "0.03"}));
    // The depth shown is the 30 mm that was read, but the volume stops at the base height of 20
    // mm: 1000 by 20, not 1000 by 30.
    const Lines asRead{L"20000.00", L"1000.00", L"30.00"};
    EXPECT_EQ(fields(), asRead);

    press({VK_MENU, 'E'});
    EXPECT_EQ(answer(), Box{L"Depth of cut exceeds base height."});
    EXPECT_TRUE(depthIsReadyForTyping());
    EXPECT_EQ(fields(), asRead);
}

TEST_F(MainJob, RecalculateTakesAnyDepthUpToTheBaseHeight) {
    // An exact comparison would find 4.9 greater than this base and refuse it, although the user
    // typed the very height of the base.
    open(workshop.makePart({.depth = "0.002", .base = "0.0049"})); // Just under 4.9 in millimetres.
    // Unlike Update, Recalculate has no lower limit: -10 gives a negative volume, and a text
    // without a number counts as zero.
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"4.9", L"4900.00"}, {L"-10", L"-10000.00"}, {L"deep", L".00"}};
    for (const auto& [typed, expected] : cases) {
        enterDepth(typed);
        press({VK_MENU, 'E'});
        EXPECT_TRUE(depthIsReadyForTyping());
        EXPECT_EQ(textOf(volume), expected);
    }
}

TEST_F(MainJob, UpdateAsksBeforeItCutsThrough) {
    // Here the rounding error lies on the other side. An exact comparison would take 63.7 for less
    // than the base and cut through without asking.
    const auto part = workshop.makePart({.base = "0.0637"}); // Just over 63.7 in millimetres.
    open(part);

    enterDepth(L"63.7");
    press({VK_MENU, 'U'});
    // No must leave everything as it was: the typed depth stays in the field, and no server is
    // started.
    EXPECT_EQ(answer(IDNO), throughAllQuestion);
    EXPECT_TRUE(depthIsReadyForTyping());
    EXPECT_EQ(textOf(depth), L"63.7");
    EXPECT_TRUE(noServerWasStarted());

    enterDepth(L"80");
    press({VK_MENU, 'U'});
    EXPECT_EQ(answer(IDYES), throughAllQuestion);
    // Yes to 80 saves the base height instead, so a second box names both numbers. The fields then
    // follow what was saved, not what was typed.
    EXPECT_EQ(
        answer(),
        Box{L"Part updated with base height (63.70) as pocket depth.\r\nAnd not 80 that you specified."});
    EXPECT_TRUE(depthIsReadyForTyping());
    EXPECT_EQ(fields(), (Lines{L"10000.00", L"1000.00", L"63.70"}));
    EXPECT_EQ(storedDepth(part), "0.0637");
}

TEST_F(MainJob, UpdateStartsNoServerWithoutAUsableDepth) {
    open(workshop.makePart());
    for (const wchar_t* typed : {L"", L"deep", L"0", L"-3"}) {
        enterDepth(typed);
        click(update);
        EXPECT_EQ(answer(), Box{L"Enter a pocket depth greater than zero."});
        EXPECT_TRUE(depthIsReadyForTyping());
    }
    enterDepth(L"1e999");
    click(update);
    EXPECT_EQ(answer(), Box{L"The number is too large to work with."});
    // One check at the end covers all the attempts, because a server started by any of them would
    // have left its journal behind.
    EXPECT_TRUE(noServerWasStarted());
}

TEST_F(MainJob, UpdateRefusesADepthThatItWouldMisread) {
    const auto part = workshop.makePart();
    open(part);
    // Read as a depth below the base, as zero, and as a through cut. The last has a full-width 2.
    for (const wchar_t* typed : {L"7,5", L"0,5", L"o.5", L"25,5", L"1\uFF12"}) {
        enterDepth(typed);
        click(update);
        // Stops at the first wrong box, since a question or a report in its place would upset the
        // steps that follow.
        ASSERT_EQ(answer(), Box{L"Enter the pocket depth as one number, with \".\" as the decimal sign."});
        EXPECT_TRUE(depthIsReadyForTyping());
        EXPECT_EQ(textOf(depth), typed);
    }
    EXPECT_TRUE(noServerWasStarted());
    EXPECT_EQ(storedDepth(part), "0.01");
}

TEST_F(MainJob, ACancelledOpenChangesNothing) {
    const auto cancelOpen = [this] {
        clickTool(Tool::open);
        // Waits for the dialog, so that Escape goes to it and not to the main window.
        fileDialog();
        press({VK_ESCAPE});
        EXPECT_EQ(answer(), Box{L"No file selected."});
    };
    cancelOpen();
    EXPECT_TRUE(depthCommandsAre(withheld));

    const auto part = workshop.makePart();
    open(part);
    cancelOpen();
    enterDepth(L"12.5");
    // The cancelled dialog must not have cost the program its open part, so this update still has
    // to reach it.
    click(update);
    EXPECT_EQ(answer(), updated);
    EXPECT_EQ(storedDepth(part), "0.0125");
}

TEST_F(MainJob, AnOpenProfileEndsTheProgramAfterAWarning) {
    choose(workshop.makePart({.gaps = "-1"}));
    EXPECT_EQ(answer(), Box{L"Extruded cut profile is not closed."});
    EXPECT_TRUE(ends());

    Steps expected = reading;
    // The steps from Profile.Region up to the close are cut out, and the close itself stays. An
    // open profile is not measured any further, but the document is still closed and the server
    // told to quit before the program ends.
    expected.erase(std::ranges::find(expected, "Profile.Region"),
                   std::ranges::find(expected, "Document.Close(True)"));
    EXPECT_EQ(finishedConversation(), expected);
}

} // namespace
