#include "runtime/forms/Window.h"

#include <map>
#include <utility>

namespace runtime {
namespace {

using screen::toPixels;

// Not SetWindowSubclass, which looks up window properties for every message: under Wine, a fifth of the
// start-up time.
std::map<HWND, Window*> owners;

} // namespace

Window::Window(const Creation& creation, const Bounds& bounds, HWND parent)
    : hwnd{CreateWindowExW(creation.extendedStyle, creation.windowClass, creation.text, creation.style,
                           toPixels(bounds.left), toPixels(bounds.top), toPixels(bounds.width),
                           toPixels(bounds.height), parent, nullptr, GetModuleHandleW(nullptr), nullptr)} {
    owners[checked(hwnd, L"A window could not be created.")] = this;
    classProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

Window::~Window() {
    if (hwnd) {
        DestroyWindow(detach());
    }
}

std::wstring Window::text() const {
    const int room = GetWindowTextLengthW(hwnd) + 1;
    std::wstring characters(static_cast<std::size_t>(room), L'\0');
    characters.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, characters.data(), room)));
    return characters;
}

Twips Window::width() const {
    const RECT outer = outerRectangle();
    return screen::toTwips(outer.right - outer.left);
}

Twips Window::height() const {
    const RECT outer = outerRectangle();
    return screen::toTwips(outer.bottom - outer.top);
}

Window* Window::from(HWND window) {
    const auto found = owners.find(window);
    return found == owners.end() ? nullptr : found->second;
}

LRESULT Window::send(UINT id, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(hwnd, id, wParam, lParam);
}

LRESULT Window::send(UINT id, WPARAM wParam, const void* data) const {
    return send(id, wParam, reinterpret_cast<LPARAM>(data));
}

RECT Window::outerRectangle() const {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    return outer;
}

LRESULT Window::procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
    Window& self = *from(window);
    if (id == WM_NCDESTROY) {
        self.detach();
    } else if (const Answer answer = self.handleMessage({id, wParam, lParam})) {
        return *answer;
    }
    return CallWindowProcW(self.classProcedure, window, id, wParam, lParam);
}

HWND Window::detach() {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
    owners.erase(hwnd);
    return std::exchange(hwnd, nullptr);
}

} // namespace runtime
