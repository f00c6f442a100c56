// The real executable, alone in a folder, used from outside with keys and clicks.
#pragma once

#include "tests/support/Controls.h"
#include "tests/support/Conversations.h"
#include "tests/support/Process.h"
#include "tests/support/Workshop.h"

#include <gmock/gmock.h>

namespace support {

enum class Tool { open, save, expand, collapse, help };

constexpr bool offered = true;
constexpr bool withheld = false;

struct User : testing::Test {
    User();
    void TearDown() override;

    /// Waits for the program's window of this caption, and until it is in front.
    HWND window(const std::wstring& caption) const;
    HWND control(const std::wstring& windowClass, std::size_t ordinal = 0) const;
    HWND captioned(const std::wstring& caption) const;

    /// Volume, area and depth.
    Lines fields() const;
    bool depthCommandsAre(bool expected) const;
    bool depthIsReadyForTyping() const;
    bool focusMovesTo(HWND expected) const;
    bool ends() const;

    /// Long enough for the program to have done what it must not do.
    void settle() const;

    void clickTool(Tool tool) const;
    HWND fileDialog() const;
    void choose(const std::filesystem::path& file) const;
    void open(const std::filesystem::path& file) const;
    void enterDepth(const std::wstring& text) const;
    Box answer(int button = IDOK) const { return answerBox(program.id(), button); }

    /// Arranges a fault for the next conversation.
    static void plant(const std::string& fault, std::size_t step);

    /// Waits until a server has come and gone, and returns what it heard.
    static Steps finishedConversation();
    static bool noServerWasStarted();

    Workshop workshop;
    Process program;
    HWND main = window(mainCaption);
    HWND tree = control(L"SysTreeView32");
    HWND area = control(L"Edit", 0);
    HWND depth = control(L"Edit", 1);
    HWND volume = control(L"Edit", 2);
    HWND recalculate = captioned(L"R&eCalculate");
    HWND update = captioned(L"&Update depth in part");
};

inline const Box updated{L"Part updated with new pocket depth !"};

} // namespace support
