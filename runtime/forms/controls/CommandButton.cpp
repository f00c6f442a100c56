#include "runtime/forms/controls/CommandButton.h"

namespace runtime {

CommandButton::CommandButton(Frame& frame, const Bounds& bounds, const wchar_t* caption)
    : Control{frame.parentForm(), {WC_BUTTONW, caption, BS_PUSHBUTTON | WS_TABSTOP}, frame.place(bounds)} {}

Window::Answer CommandButton::handleMessage(const Message& message) {
    // By itself a focused button answers only the space bar.
    if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) {
        raiseCommand(click);
        return 0;
    }
    // The dialog manager makes a button that it tabs to the default one, and it would go on looking so
    // after a handler has moved the focus away.
    if (message.id == BM_SETSTYLE) {
        return 0;
    }
    return Control::handleMessage(message);
}

Window::Answer CommandButton::handleReflected(const Message& message) {
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED) {
        raiseCommand(click);
    }
    return {};
}

} // namespace runtime
