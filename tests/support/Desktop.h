// Finding windows, and the keyboard and the mouse. Whatever waits in vain throws a std::runtime_error.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace support {

/// Whether the condition comes true within some seconds.
bool eventually(const std::function<bool()>& condition);
void waitUntil(const std::string& what, const std::function<bool()>& condition);

std::wstring textOf(HWND window);
std::wstring classOf(HWND window);
RECT rectangleOf(HWND window);
bool hasStyle(HWND window, DWORD style);

/// The visible top-level windows of a process.
std::vector<HWND> windowsOf(DWORD process);

/// From front to back.
std::vector<HWND> childrenOf(HWND window);

/// The window's thread's focus, whichever process it is in.
HWND focusIn(HWND window);

/// Holds the keys down in this order, and lets them go in reverse.
void press(std::initializer_list<WORD> keys);
void type(const std::wstring& text);

/// A key that is down for as long as this lives.
class HeldKey {
public:
    explicit HeldKey(WORD heldKey);
    ~HeldKey();

    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    /// A third of a second of what a keyboard sends while a key stays down.
    void repeat() const;

private:
    WORD key;
};

/// At a point of the window's client area.
void pointAt(HWND window, POINT point);
void click(HWND window, POINT point = {8, 8});

} // namespace support
