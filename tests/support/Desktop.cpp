#include "tests/support/Desktop.h"

#include <array>
#include <stdexcept>

namespace support {
namespace {

void sendKey(WORD key, WORD character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, character, flags, 0, 0};
    SendInput(1, &input, sizeof input);
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    constexpr ULONGLONG patienceMs = 20'000;
    for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < patienceMs; Sleep(2)) {
        if (condition()) {
            return true;
        }
    }
    return false;
}

void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    if (!eventually(condition)) {
        throw std::runtime_error{"waited in vain until " + what};
    }
}

std::wstring textOf(HWND window) {
    // GetWindowText would not ask a control in another process.
    std::array<wchar_t, 1024> text{};
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

std::wstring classOf(HWND window) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), name.size());
    return name.data();
}

RECT rectangleOf(HWND window) {
    RECT rectangle{};
    GetWindowRect(window, &rectangle);
    return rectangle;
}

bool hasStyle(HWND window, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & style) == style;
}

std::vector<HWND> windowsOf(DWORD process) {
    std::vector<HWND> windows = childrenOf(GetDesktopWindow());
    std::erase_if(windows, [process](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner != process || !IsWindowVisible(window) || classOf(window) == L"tooltips_class32";
    });
    return windows;
}

std::vector<HWND> childrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

HWND focusIn(HWND window) {
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state);
    return state.hwndFocus;
}

void press(std::initializer_list<WORD> keys) {
    for (const WORD key : keys) {
        sendKey(key, 0, 0);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        sendKey(*key, 0, KEYEVENTF_KEYUP);
    }
}

void type(const std::wstring& text) {
    for (const wchar_t character : text) {
        sendKey(0, character, KEYEVENTF_UNICODE);
        sendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

HeldKey::HeldKey(WORD heldKey) : key{heldKey} {
    sendKey(key, 0, 0);
}

HeldKey::~HeldKey() {
    sendKey(key, 0, KEYEVENTF_KEYUP);
}

void HeldKey::repeat() const {
    // Posted, because Wine forgets that an injected key is down when another window gets the focus, and would
    // deliver a further injected one as a new press.
    for (int i = 0; i < 10; ++i) {
        Sleep(33);
        PostMessageW(focusIn(GetForegroundWindow()), WM_KEYDOWN, key, MAKELPARAM(1, KF_REPEAT));
    }
}

void pointAt(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    // The X server follows up with events of its own, some from where the pointer was. Let them pass.
    for (int i = 0; i < 3; ++i) {
        Sleep(20);
        SendMessageW(window, WM_NULL, 0, 0);
    }
}

void click(HWND window, POINT point) {
    pointAt(window, point);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

} // namespace support
