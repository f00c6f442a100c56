#include "runtime/forms/Form.h"

#include "runtime/Failure.h"
#include "runtime/forms/Program.h"
#include "runtime/forms/controls/Control.h"

#include <windowsx.h>

#include <cstdlib>
#include <utility>

namespace runtime {
namespace {

int loadedForms = 0;

struct Click {
    DWORD time;
    POINT point;
};

std::optional<Click> lastClosingClick;

bool isSecondHalfOfClosingClick(const MSG& message) {
    const bool isPress = message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK ||
                         message.message == WM_NCLBUTTONDOWN;
    return isPress && lastClosingClick && message.time - lastClosingClick->time <= GetDoubleClickTime() &&
           std::abs(message.pt.x - lastClosingClick->point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           std::abs(message.pt.y - lastClosingClick->point.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
}

/// Whether the message comes from a key that is being held down, rather than from a new press.
bool isKeyRepeat(const MSG& message) {
    const bool isKeyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    return isKeyDown && (HIWORD(message.lParam) & KF_REPEAT) != 0;
}

LRESULT CALLBACK dropKeyRepeats(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && isKeyRepeat(*reinterpret_cast<const MSG*>(lParam))) {
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const wchar_t* registerClass(const wchar_t* name, HICON icon) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    checked(RegisterClassW(&windowClass), L"A window class could not be registered.");
    return name;
}

const wchar_t* classFor(Form::Border border) {
    static const wchar_t* const withIcon =
        registerClass(L"Form", LoadIconW(GetModuleHandleW(nullptr), L"program"));
    static const wchar_t* const withoutIcon = registerClass(L"BorderlessForm", nullptr);
    return border == Form::Border::none ? withoutIcon : withIcon;
}

DWORD styleFor(Form::Border border) {
    // Without WS_SYSMENU, Wine tells the window manager that a borderless form can't be closed.
    return WS_SYSMENU | (border == Form::Border::none ? WS_POPUP : WS_CAPTION);
}

/// An owner that is never shown keeps a form out of the task bar. So would WS_EX_TOOLWINDOW, but that also
/// keeps it from Alt+Tab, and the form may be the only window that the user has.
HWND ownerFor(Form::Border border) {
    if (border != Form::Border::none) {
        return nullptr;
    }
    static HWND hiddenOwner =
        CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return hiddenOwner;
}

Bounds outerBounds(const Form::Settings& settings) {
    RECT outer{0, 0, screen::toPixels(settings.clientWidth), screen::toPixels(settings.clientHeight)};
    AdjustWindowRect(&outer, styleFor(settings.border), settings.hasMenuBar ? TRUE : FALSE);
    return {0, 0, screen::toTwips(outer.right - outer.left), screen::toTwips(outer.bottom - outer.top)};
}

} // namespace

Form::Form(const Settings& settings)
    : Window{{.windowClass = classFor(settings.border),
              .text = settings.caption,
              .style = styleFor(settings.border)},
             outerBounds(settings),
             ownerFor(settings.border)},
      menuBar{handle()} {
    if (settings.backgroundPicture) {
        backgroundPicture = loadBitmap(settings.backgroundPicture);
    }
    ++loadedForms;
}

Form::~Form() {
    if (isLoaded()) {
        --loadedForms;
    }
}

void Form::show() {
    ShowWindow(handle(), SW_SHOWNORMAL);
    SetForegroundWindow(handle());
}

void Form::hide() {
    ShowWindow(handle(), SW_HIDE);
}

void Form::unload() {
    if (DestroyWindow(handle()) && --loadedForms == 0) {
        PostQuitMessage(0);
    }
}

void Form::centreOnScreen() {
    const Twips left = (screen::width() - width()) / 2;
    const Twips top = (screen::height() - height()) / 2;
    SetWindowPos(handle(), nullptr, screen::toPixels(left), screen::toPixels(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

MessageAnswer Form::messageBox(const std::wstring& message, MessageStyle style) const {
    // The key that brought the box up may still be down, and must not answer it. The box runs a message loop
    // of its own, so only a hook sees its keys.
    const Owned<HHOOK, UnhookWindowsHookEx> hook{
        SetWindowsHookExW(WH_MSGFILTER, dropKeyRepeats, nullptr, GetCurrentThreadId())};
    return MessageAnswer{MessageBoxW(handle(), message.c_str(), text().c_str(), static_cast<UINT>(style))};
}

bool Form::interceptInput(MSG& message) {
    // A double-click on a form that closes at the first click must not press what lay behind it.
    if (isSecondHalfOfClosingClick(message)) {
        return true;
    }
    const auto* form = dynamic_cast<Form*>(from(GetAncestor(message.hwnd, GA_ROOT)));
    if (!form) {
        return false;
    }
    // Held down, the Enter that has dismissed a box would go on to press the button behind it.
    if (isKeyRepeat(message) && message.wParam == VK_RETURN) {
        return true;
    }
    // The dialog manager gets only Tab and Alt with a letter. Given every key, it would also take a bare
    // letter for an access key, and a stray keystroke could press a button.
    const bool navigates =
        message.message == WM_SYSCHAR || (message.message == WM_KEYDOWN && message.wParam == VK_TAB);
    return form->menuBar.takeShortcut(message) || (navigates && IsDialogMessageW(form->handle(), &message));
}

Window::Answer Form::handleMessage(const Message& message) {
    switch (message.id) {
    case WM_COMMAND:
        if (message.lParam != 0) {
            return reflect(reinterpret_cast<HWND>(message.lParam), message);
        }
        runCommand(menuBar.handlerOf(LOWORD(message.wParam)));
        return 0;
    case WM_CTLCOLORSTATIC:
        return reflect(reinterpret_cast<HWND>(message.lParam), message);
    case WM_NOTIFY:
        return reflect(reinterpret_cast<const NMHDR*>(message.lParam)->hwndFrom, message);
    case WM_SETFOCUS:
        // Activation gives the focus to the form itself, which hands it on.
        if (HWND control = focusedControl ? focusedControl : GetNextDlgTabItem(handle(), nullptr, FALSE);
            IsChild(handle(), control)) {
            SetFocus(control);
        }
        return 0;
    case WM_SETCURSOR:
        if (showsHourglass) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        }
        return {};
    case WM_LBUTTONDOWN:
        mousePressed = true;
        return 0;
    case WM_LBUTTONUP:
        if (std::exchange(mousePressed, false)) {
            clickSurface();
        }
        return 0;
    case WM_PAINT:
        if (backgroundPicture) {
            paintBackgroundPicture();
            return 0;
        }
        return {};
    case WM_CLOSE:
        runCommand(close);
        return 0;
    default:
        return {};
    }
}

Window::Answer Form::reflect(HWND control, const Message& message) {
    auto* sender = dynamic_cast<Control*>(from(control));
    return sender ? sender->handleReflected(message) : Answer{};
}

void Form::clickSurface() {
    const DWORD position = GetMessagePos();
    const Click thisClick{static_cast<DWORD>(GetMessageTime()),
                          {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
    runCommand(click);
    if (!isLoaded()) {
        lastClosingClick = thisClick;
    }
}

void Form::paintBackgroundPicture() {
    PAINTSTRUCT paint{};
    drawBitmap(BeginPaint(handle(), &paint), {0, 0}, backgroundPicture);
    EndPaint(handle(), &paint);
}

void Form::runHandler(const Handler& handler) const noexcept {
    try {
        if (handler) {
            handler();
        }
    } catch (const ProgramEnd&) {
        PostQuitMessage(0);
    } catch (const std::exception& error) {
        messageBox(messageOf(error), MessageStyle::exclamation);
    }
}

void Form::runCommand(const Handler& handler) noexcept {
    if (!std::exchange(commandUnderWay, true)) {
        runHandler(handler);
        commandUnderWay = false;
    }
}

} // namespace runtime
