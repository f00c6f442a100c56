// Reading Windows' controls and message boxes, in this process or another.
#pragma once

#include "tests/support/Desktop.h"

#include <ostream>

namespace support {

using Lines = std::vector<std::wstring>;

/// The nodes that are not inside a collapsed one, indented by a blank for each level.
Lines shownNodes(HWND tree);

inline const Lines collapsedPlan{L"Roughing Plan", L" RoughCut-1", L" RoughCut-2", L" Semi-Finish"};

bool isWhollySelected(HWND textBox);
bool isChecked(HWND option);

struct Box {
    std::wstring text;
    UINT style = MB_ICONEXCLAMATION;

    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box);

constexpr const wchar_t* mainCaption = L"Quorvane Raderare - v1.0";

/// By command id, because Wine doesn't show a menu to another process.
enum class MenuEntry : WPARAM { open = 100, exit, contents, support, about };

/// Gives the command without keyboard or mouse, as an accessibility tool would.
inline void postMenuCommand(HWND mainWindow, MenuEntry entry) {
    PostMessageW(mainWindow, WM_COMMAND, static_cast<WPARAM>(entry), 0);
}

/// Waits for a dialog of the process, and until it has the keyboard.
HWND waitForDialog(DWORD process, const std::wstring& title = mainCaption);

/// Waits for a message box under the main window's caption, reads it, and presses one of its buttons.
Box answerBox(DWORD process, int button = IDOK);

} // namespace support
