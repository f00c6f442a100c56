// The owner of one window handle, and the program's only window procedure.
#pragma once

#include "runtime/Win32.h"
#include "runtime/forms/Screen.h"

#include <functional>
#include <optional>
#include <string>

namespace runtime {

/// What the program does upon an event.
using Handler = std::function<void()>;

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Null once Windows has destroyed the window.
    HWND handle() const { return hwnd; }

    std::wstring text() const;

    /// The outer size, frame included.
    Twips width() const;
    Twips height() const;

protected:
    struct Creation {
        const wchar_t* windowClass;
        const wchar_t* text = L"";
        DWORD style = 0;
        DWORD extendedStyle = 0;
    };

    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    /// Empty to leave the message to the window's class.
    using Answer = std::optional<LRESULT>;

    Window(const Creation& creation, const Bounds& bounds, HWND parent);

    /// Must not throw. Whatever can fail belongs in a Handler, which a Form runs.
    virtual Answer handleMessage(const Message& message) = 0;

    /// Null for a window that is not one of ours.
    static Window* from(HWND window);

    LRESULT send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT send(UINT id, WPARAM wParam, const void* data) const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    HWND detach();

    /// In pixels of the screen.
    RECT outerRectangle() const;

    HWND hwnd;
    WNDPROC classProcedure = nullptr;
};

} // namespace runtime
