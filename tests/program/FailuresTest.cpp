// What the user sees, and what becomes of the part, when Solid Edge refuses, dies or takes its time.
#include "standin/Probe.h"
#include "tests/program/User.h"

#include <set>

namespace {

using namespace support;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const wchar_t* unchanged = L"The part has not been changed.";
// Starts in mid-sentence because the tests match it with EndsWith, so whatever names the part in
// front of it doesn't matter.
constexpr const wchar_t* uncertain = L"may or may not have been saved. Open the part again to check.";
constexpr const wchar_t* saved = L"The new depth has been saved in the part.";

/// Of the calls. The part link's own tests have each narrowing fail as well.
std::vector<std::size_t> callIndexes(const Steps& conversation) {
    // The results still index the whole conversation, so a test can both look the step up by name
    // and hand it to plant.
    return indexesExcept(conversation, {"narrow", "release"});
}

void waitForStep(std::size_t step) {
    // Steps count from zero, so step 4 has been journalled once there are five lines.
    waitUntil("the call is under way", [step] { return linesOf(standin::journalFile()).size() > step; });
}

// Wakes the stalled call through a named event that is shared between the processes. The tests
// call this only after waitForStep, when the stalled call is known to be in the journal.
void resumeServer() {
    HANDLE resume = OpenEventW(EVENT_MODIFY_STATE, FALSE, standin::resumeEvent);
    SetEvent(resume);
    CloseHandle(resume);
}

struct Failures : User {
    /// Dismisses the report of a refused step, waits for the server to quit, and returns the report.
    std::wstring reportOf(const std::string& step) const {
        const Box box = answer();
        EXPECT_EQ(box.style, MB_ICONEXCLAMATION);
        const std::string_view refusal = standin::refusal;
        EXPECT_THAT(box.text,
                    HasSubstr(step == "create" ? L"Solid Edge could not be started. It may not be installed"
                                               : std::wstring{refusal.begin(), refusal.end()}));
        // Removes the journal too, so that the next round doesn't take this conversation for its
        // own.
        finishedConversation();
        return box.text;
    }

    // The field is in millimetres and the part in metres, so a successful save shows as 0.0125 in
    // storedDepth.
    void updateTo12AndAHalf() const {
        enterDepth(L"12.5");
        click(update);
    }

    // Works during a stalled call only while the program still handles messages, because settle
    // sends one to the window and waits for it. GetCursorInfo is used since it reports the cursor
    // on the screen, whichever process has set it.
    HCURSOR pointerOverForm() const {
        pointAt(main, {300, 157});
        settle();
        CURSORINFO info{};
        info.cbSize = sizeof info;
        GetCursorInfo(&info);
        return info.hCursor;
    }

    std::filesystem::path part = workshop.makePart();
};

TEST_F(Failures, AReadThatFailsBeforeAllIsMeasuredLeavesTheEarlierPartWhole) {
    const auto other = workshop.makePart({.area = "0.002", .depth = "0.003", .base = "0.004"}, L"other.par");
    open(part);
    const Lines before = fields();

    std::set<std::wstring> reports;
    for (const std::size_t step : callIndexes(reading)) {
        // Base.Depth is the last value measured. A refusal there must still keep the earlier part,
        // but a later one comes when the new part is already usable, which is the next test's
        // subject.
        if (step > indexOf(reading, "Base.Depth")) {
            break;
        }
        SCOPED_TRACE(reading[step]);
        plant("refuse", step);
        choose(other);
        reports.insert(reportOf(reading[step]));
        EXPECT_EQ(fields(), before);
        EXPECT_EQ(shownNodes(tree), collapsedPlan);
    }
    EXPECT_EQ(reports.size(), 15) << "each different call has a message of its own";

    updateTo12AndAHalf(); // Deeper than the other part's base, so its height would bring the question.
    EXPECT_EQ(answer(), updated);
    EXPECT_EQ(storedDepth(part), "0.0125");
    EXPECT_EQ(storedDepth(other), "0.003");
}

TEST_F(Failures, APartIsUsableOnceItIsMeasured) {
    choose(L"missing.par");
    EXPECT_THAT(answer().text, StartsWith(L"Solid Edge could not open the file as a part."));
    finishedConversation();
    EXPECT_TRUE(depthCommandsAre(withheld));

    // Both steps come after the measuring, so the refusal is reported and the new part is taken
    // all the same. Each round has its own depth, 3 mm and then 4 mm, so the field can't pass by
    // showing an older one.
    for (const auto& [step, depthM, shown] : {std::tuple{"Document.Close(True)", "0.003", L"3.00"},
                                              std::tuple{"Application.Quit", "0.004", L"4.00"}}) {
        plant("refuse", indexOf(reading, step));
        choose(workshop.makePart({.depth = depthM}));
        reportOf(step);
        EXPECT_EQ(textOf(depth), shown);
        EXPECT_TRUE(depthCommandsAre(offered));
    }
}

TEST_F(Failures, AWriteThatFailsSaysWhatBecameOfThePart) {
    open(part);
    for (const std::size_t step : callIndexes(writing)) {
        SCOPED_TRACE(writing[step]);
        // Quit comes after the save, so its refusal finds 0.0125 in the part. The loop relies on
        // Quit being the last call: in a round after it the part would no longer hold 0.01.
        const bool afterSaving = writing[step] == "Application.Quit";
        const wchar_t* fate = writing[step] == "Document.Close(True)" ? uncertain : unchanged;
        plant("refuse", step);
        updateTo12AndAHalf();
        EXPECT_THAT(reportOf(writing[step]), EndsWith(afterSaving ? saved : fate));
        EXPECT_EQ(storedDepth(part), afterSaving ? "0.0125" : "0.01");
    }
    settle();
    EXPECT_EQ(windowsOf(program.id()), std::vector{main});
}

TEST_F(Failures, TheProgramOutlivesAServerThatDiesMidCall) {
    // Waiting for the conversation to finish clears the journal and makes sure the dead server is
    // gone before the next fault is planted.
    const auto diedReport = [this] {
        std::wstring report = answer().text;
        EXPECT_THAT(report, HasSubstr(L"Solid Edge has stopped unexpectedly"));
        finishedConversation();
        return report;
    };
    plant("die", indexOf(reading, "Cut.Depth"));
    choose(part);
    EXPECT_THAT(diedReport(), StartsWith(L"The pocket's depth could not be read."));

    open(part);
    // The case that saves stands last, because the two before it expect the part still to hold
    // 0.01.
    for (const auto& [step, fate, stored] : {std::tuple{"Model.Recompute", unchanged, "0.01"},
                                             std::tuple{"Document.Close(True)", uncertain, "0.01"},
                                             std::tuple{"Application.Quit", saved, "0.0125"}}) {
        plant("die", indexOf(writing, step));
        updateTo12AndAHalf();
        EXPECT_THAT(diedReport(), EndsWith(fate));
        EXPECT_EQ(storedDepth(part), stored);
    }
}

TEST_F(Failures, ASlowCallLeavesTheWindowPaintingButDeaf) {
    HCURSOR arrow = pointerOverForm();

    const std::size_t slowStep = indexOf(reading, "Region.Area");
    // The failure brings up a box, and answering that box tells the test that the read has ended.
    workshop.makePart({.base = "nan"}); // So that the read ends in a failure.
    plant("stall", slowStep);
    choose(part);
    // Without this wait the cursor could be checked before the call has begun, while it is still
    // the arrow.
    waitForStep(slowStep);
    EXPECT_NE(pointerOverForm(), arrow);

    // The update region becomes empty only when the program's own thread paints, so this shows
    // that painting goes on during the call.
    InvalidateRect(tree, nullptr, TRUE);
    EXPECT_TRUE(eventually([this] { return !GetUpdateRect(tree, nullptr, FALSE); }));

    // Keys, a click, a menu command and two ways of closing are all tried while the call is under
    // way. They must be dropped, not kept for later: after the call, only the main window may be
    // there.
    press({VK_CONTROL, 'X'});
    press({VK_RETURN});
    clickTool(Tool::help);
    postMenuCommand(main, MenuEntry::exit);
    SendMessageW(main, WM_CLOSE, 0, 0);
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    settle();

    resumeServer();
    EXPECT_THAT(answer().text, StartsWith(L"The base height could not be read."));
    EXPECT_EQ(pointerOverForm(), arrow);
    EXPECT_EQ(windowsOf(program.id()), std::vector{main});

    // The command that was ignored during the call works now, so the deafness ended with the call.
    postMenuCommand(main, MenuEntry::exit);
    EXPECT_TRUE(ends());
}

TEST_F(Failures, ASlowWriteShowsTheHourglassAndThenSucceeds) {
    open(part);
    HCURSOR arrow = pointerOverForm();
    const std::size_t slowStep = indexOf(writing, "Model.Recompute");
    plant("stall", slowStep);
    updateTo12AndAHalf();
    waitForStep(slowStep);
    EXPECT_NE(pointerOverForm(), arrow);

    resumeServer();
    EXPECT_EQ(answer(), updated);
    EXPECT_EQ(pointerOverForm(), arrow);
}

} // namespace
