#include "runtime/forms/controls/TextBox.h"

namespace runtime {

TextBox::TextBox(Form& parent, const Bounds& bounds, const Font& font, Alignment alignment)
    : Control{parent,
              {.windowClass = WC_EDITW,
               .style = WS_TABSTOP | ES_AUTOHSCROLL | static_cast<DWORD>(alignment),
               .extendedStyle = WS_EX_CLIENTEDGE},
              bounds,
              font} {
    send(EM_SETLIMITTEXT, 0); // No limit.
}

void TextBox::setText(const std::wstring& newText) {
    SetWindowTextW(handle(), newText.c_str());
}

void TextBox::selectAll() {
    send(EM_SETSEL, 0, -1);
}

Window::Answer TextBox::handleMessage(const Message& message) {
    // The click that brings the focus does nothing else. It would go on to place the caret, and so undo
    // a selection made by the got-focus handler.
    if (message.id == WM_LBUTTONDOWN && GetFocus() != handle()) {
        setFocus();
        return 0;
    }
    // Getting the focus back with the whole form is not gaining it: the user may be in the middle of typing.
    const bool gainsFocus = message.id == WM_SETFOCUS && !isFocusedControl();
    const Answer answer = Control::handleMessage(message);
    if (gainsFocus) {
        raiseEvent(gotFocus);
    }
    return answer;
}

} // namespace runtime
