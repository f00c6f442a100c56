#include "tests/support/Controls.h"

#include <commctrl.h>

#include <array>

namespace support {
namespace {

/// A common control answers only into the memory of its own process.
std::wstring nodeText(HWND tree, LPARAM node) {
    struct Request {
        TVITEMW item;
        std::array<wchar_t, 128> text;
    };
    DWORD owner = 0;
    GetWindowThreadProcessId(tree, &owner);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, owner);
    auto* remote =
        static_cast<char*>(VirtualAllocEx(process, nullptr, sizeof(Request), MEM_COMMIT, PAGE_READWRITE));

    Request request{};
    request.item.mask = TVIF_TEXT;
    request.item.hItem = reinterpret_cast<HTREEITEM>(node);
    request.item.pszText = reinterpret_cast<wchar_t*>(remote + offsetof(Request, text));
    request.item.cchTextMax = request.text.size();
    WriteProcessMemory(process, remote, &request, sizeof request, nullptr);
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &request, sizeof request, nullptr);

    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return request.text.data();
}

/// An icon's handle means nothing outside its process, so this goes by its colour on the screen.
UINT iconStyle(HWND icon) {
    const RECT area = rectangleOf(icon);
    int yellowness = 0;
    waitUntil("the message box's icon is painted", [&] {
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, area.left + 9, area.top + 22);
        ReleaseDC(nullptr, screen);
        yellowness = GetRValue(colour) - GetBValue(colour);
        return std::abs(yellowness) > 40;
    });
    return yellowness > 0 ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
}

} // namespace

Lines shownNodes(HWND tree) {
    const auto next = [tree](WPARAM relation, LPARAM node) {
        return SendMessageW(tree, TVM_GETNEXTITEM, relation, node);
    };
    Lines lines;
    for (LPARAM node = next(TVGN_ROOT, 0); node != 0; node = next(TVGN_NEXTVISIBLE, node)) {
        std::wstring indent;
        for (LPARAM parent = next(TVGN_PARENT, node); parent != 0; parent = next(TVGN_PARENT, parent)) {
            indent += L' ';
        }
        lines.push_back(indent + nodeText(tree, node));
    }
    return lines;
}

bool isWhollySelected(HWND textBox) {
    return SendMessageW(textBox, EM_GETSEL, 0, 0) == MAKELRESULT(0, textOf(textBox).size());
}

bool isChecked(HWND option) {
    return SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '"' << std::string{box.text.begin(), box.text.end()} << "\" of style " << box.style;
}

HWND waitForDialog(DWORD process, const std::wstring& title) {
    HWND dialog = nullptr;
    waitUntil("a dialog is shown", [&] {
        for (HWND window : windowsOf(process)) {
            if (classOf(window) == L"#32770" && textOf(window) == title && IsChild(window, focusIn(window))) {
                dialog = window;
            }
        }
        return dialog != nullptr;
    });
    return dialog;
}

Box answerBox(DWORD process, int button) {
    HWND dialog = waitForDialog(process);
    Box box{.text = L"", .style = IsWindowVisible(GetDlgItem(dialog, IDYES)) ? UINT{MB_YESNO} : UINT{MB_OK}};
    for (HWND child : childrenOf(dialog)) {
        if (classOf(child) != WC_STATICW) {
            continue;
        }
        if (!hasStyle(child, SS_ICON)) {
            box.text = textOf(child);
        } else if (SendMessageW(child, STM_GETICON, 0, 0) != 0) {
            box.style |= iconStyle(child);
        }
    }
    click(GetDlgItem(dialog, button));
    waitUntil("the message box has closed", [dialog] { return !IsWindow(dialog); });
    return box;
}

} // namespace support
