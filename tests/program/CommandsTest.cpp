// The keyboard, the menus, the toolbar, the unit option, and the About and Help windows.
#include "tests/program/User.h"

namespace {

using namespace support;
using testing::IsEmpty;

struct Commands : User {
    static void chooseFromMenu(WORD menuKey, WORD entryKey) {
        press({VK_MENU, menuKey});
        press({entryKey});
    }

    HWND openAbout() const {
        chooseFromMenu('H', 'A');
        return window(L"About");
    }

    /// By a click where the About window doesn't cover it.
    void returnToMain() const {
        click(main, {330, 20});
        window(mainCaption);
    }

    bool windowsAre(const std::vector<HWND>& expected) const {
        return eventually([&] { return std::ranges::is_permutation(windowsOf(program.id()), expected); });
    }

    void expectInchesRefusedOnce() const {
        waitForDialog(program.id());
        EXPECT_TRUE(isChecked(inch));
        EXPECT_EQ(answer(), (Box{L"The Vesk version works in millimetres only.", MB_ICONINFORMATION}));
        EXPECT_TRUE(focusMovesTo(mm));

        press({VK_RIGHT});
        click(inch);
        settle();
        EXPECT_TRUE(windowsAre({main}));
        EXPECT_TRUE(isChecked(mm));
        EXPECT_FALSE(isChecked(inch));
        EXPECT_FALSE(IsWindowEnabled(inch));
        press({VK_TAB});
        EXPECT_TRUE(focusMovesTo(toolbar));
    }

    HWND list = control(L"SysListView32");
    HWND toolbar = control(L"ToolbarWindow32");
    HWND mm = captioned(L"mm");
    HWND inch = captioned(L"Inch");
};

TEST_F(Commands, NothingActsOnAPartBeforeOneIsRead) {
    press({VK_MENU, 'E'});
    press({VK_MENU, 'U'});
    press({VK_ESCAPE});
    settle();
    EXPECT_EQ(focusIn(main), tree);
    EXPECT_EQ(fields(), (Lines{L"", L"", L""}));
    EXPECT_TRUE(depthCommandsAre(withheld));
    EXPECT_TRUE(isChecked(mm));

    press({VK_TAB});
    ASSERT_TRUE(focusMovesTo(list));
    clickTool(Tool::expand);
    clickTool(Tool::collapse);
    settle();
    EXPECT_EQ(focusIn(main), list);
    EXPECT_THAT(shownNodes(tree), IsEmpty());
    EXPECT_TRUE(windowsAre({main}));
}

TEST_F(Commands, TabVisitsTheControlsInOrderAndNoStrayKeyPressesAButton) {
    open(workshop.makePart());
    for (HWND next : {list, depth, mm, toolbar, update, recalculate, tree}) {
        press({VK_TAB});
        ASSERT_TRUE(focusMovesTo(next)) << testing::PrintToString(classOf(next) + textOf(next));
    }

    enterDepth(L"5");
    press({VK_RETURN});
    press({VK_ESCAPE});
    press({VK_TAB});
    press({'U'});
    settle();
    EXPECT_EQ(textOf(volume), L"10000.00");
    EXPECT_TRUE(noServerWasStarted());

    for (int i = 0; i < 3; ++i) {
        press({VK_TAB});
    }
    press({VK_RETURN}); // On ReCalculate itself.
    EXPECT_TRUE(eventually([this] { return textOf(volume) == L"5000.00"; }));
}

TEST_F(Commands, TheTreeExpandsAndCollapsesByMouseAndByKeyboard) {
    open(workshop.makePart());
    click(depth);
    clickTool(Tool::expand);
    EXPECT_TRUE(eventually([this] { return shownNodes(tree).size() == 19 && focusIn(main) == tree; }));

    pointAt(tree, {0, 0}); // Or the arrow keys would start from the button under the mouse.
    settle();
    for (int i = 0; i < 3; ++i) {
        press({VK_SHIFT, VK_TAB});
    }
    ASSERT_TRUE(focusMovesTo(toolbar));
    for (int i = 0; i < static_cast<int>(Tool::collapse); ++i) {
        press({VK_RIGHT});
    }
    press({VK_SPACE});
    EXPECT_TRUE(eventually([this] { return shownNodes(tree) == collapsedPlan && focusIn(main) == tree; }));
}

TEST_F(Commands, SaveAndSupportAnswerWithNotices) {
    clickTool(Tool::save);
    EXPECT_EQ(answer(), (Box{L"Saving is not available in the Vesk version.", MB_ICONINFORMATION}));
    chooseFromMenu('H', 'T');
    EXPECT_EQ(answer(), (Box{L"Technical support is not available in the Vesk version.", MB_OK}));
}

TEST_F(Commands, InchByMouseIsRefusedOnce) {
    click(inch);
    expectInchesRefusedOnce();
}

TEST_F(Commands, InchByArrowKeyIsRefusedOnce) {
    click(mm);
    ASSERT_TRUE(focusMovesTo(mm));
    press({VK_RIGHT});
    expectInchesRefusedOnce();
}

TEST_F(Commands, CtrlXEndsTheProgramEvenInTheDepthFieldAndWithAboutOpen) {
    open(workshop.makePart());
    click(depth);
    ASSERT_TRUE(depthIsReadyForTyping());
    openAbout();
    returnToMain();
    ASSERT_TRUE(focusMovesTo(depth));
    press({VK_CONTROL, 'X'});
    EXPECT_TRUE(ends());
}

TEST_F(Commands, AboutExistsOnceAndClosesOnlyByAClickOnItsSurface) {
    HWND about = openAbout();
    const LONG centredLeft = rectangleOf(about).left;
    EXPECT_EQ(GetWindow(about, GW_OWNER), nullptr);

    click(about, {140, 35}); // The logo.
    click(about, {140, 85}); // A line of text.
    press({VK_CONTROL, 'X'});
    press({VK_F1});
    settle();
    ASSERT_TRUE(windowsAre({main, about}));

    SetWindowPos(about, nullptr, 20, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    returnToMain();
    EXPECT_EQ(openAbout(), about);
    EXPECT_EQ(rectangleOf(about).left, 20);

    click(about, {140, 109}); // The rule.
    ASSERT_TRUE(windowsAre({main}));
    returnToMain();
    EXPECT_EQ(rectangleOf(openAbout()).left, centredLeft);
}

TEST_F(Commands, TheProgramEndsWithItsLastWindow) {
    HWND about = openAbout();
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); // The close box.
    ASSERT_TRUE(windowsAre({about}));
    settle();
    EXPECT_FALSE(program.exitCode().has_value());
    click(about);
    EXPECT_TRUE(ends());
}

TEST_F(Commands, HelpStandsInForTheMainWindowHoweverItIsOpenedAndClosed) {
    open(workshop.makePart());
    enterDepth(L"7");
    const std::vector<std::pair<std::function<void()>, std::function<void(HWND)>>> ways{
        {[] { press({VK_F1}); },
         [](HWND help) {
             click(help, {200, 200});
         }},
        {[] { chooseFromMenu('H', 'C'); },
         [](HWND /*help*/) {
             press({VK_MENU, VK_F4});
         }},
        {[this] { clickTool(Tool::help); }, [](HWND help) { PostMessageW(help, WM_CLOSE, 0, 0); }}};
    for (const auto& [openHelp, closeHelp] : ways) {
        openHelp();
        HWND help = window(L"Form2");
        EXPECT_TRUE(windowsAre({help}));
        EXPECT_THAT(GetWindow(help, GW_OWNER), testing::AllOf(testing::NotNull(), testing::Ne(main)))
            << "only a hidden owner keeps it out of the task bar";
        press({VK_CONTROL, 'X'});
        settle();

        closeHelp(help);
        ASSERT_EQ(window(mainCaption), main);
        EXPECT_FALSE(IsWindow(help));
        EXPECT_TRUE(focusMovesTo(depth));
        EXPECT_FALSE(isWhollySelected(depth)) << "the user can go on typing";
        EXPECT_EQ(fields(), (Lines{L"10000.00", L"1000.00", L"7"}));
    }
}

TEST_F(Commands, ADoubleClickOnHelpDoesNotPressUpdateBehindIt) {
    open(workshop.makePart());
    press({VK_F1});
    HWND help = window(L"Form2");
    POINT overUpdate{20, 15};
    MapWindowPoints(update, help, &overUpdate, 1);
    click(help, overUpdate);
    window(mainCaption);
    click(update, {20, 15});
    settle();
    EXPECT_NE(focusIn(main), update);
    EXPECT_TRUE(noServerWasStarted());
}

} // namespace
