/*
 * Fills a native toolbar from a row of buttons. A click comes back as WM_COMMAND and a request for
 * a tool tip as WM_NOTIFY, and both carry the command id that leads back to the entry in buttons.
 */
#include "runtime/forms/controls/Toolbar.h"

namespace runtime {

Toolbar::Toolbar(Form& parent, const Bounds& bounds, const ImageList& images, Twips buttonWidth,
                 std::vector<Button> row)
    : Control{parent,
              {.windowClass = TOOLBARCLASSNAMEW,
               .style = WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NODIVIDER},
              bounds},
      buttons{std::move(row)} {
    // The control has to know the structure's size before the first button is added.
    send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    send(TB_SETIMAGELIST, 0, images.handle());

    // The padding centres a picture in its button. The default one would make the button too large.
    const SIZE size{screen::toPixels(buttonWidth), screen::toPixels(bounds.height)};
    // A 16-pixel picture in a 24-pixel button gets a padding of 8, shared by its two sides.
    send(TB_SETPADDING, 0, MAKELPARAM(size.cx - images.imageSize().cx, size.cy - images.imageSize().cy));

    TBBUTTON added{};
    added.fsState = TBSTATE_ENABLED;
    added.iString = -1; // No caption.
    for (const Button& button : buttons) {
        added.iBitmap = images.indexOf(button.tag);
        checked(send(TB_ADDBUTTONSW, 1, &added), L"A toolbar could not be filled.");
        // Counts up from the zero of TBBUTTON{}, which keeps each id equal to the button's index.
        ++added.idCommand;
    }
    send(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy));
}

Window::Answer Toolbar::handleReflected(const Message& message) {
    if (message.id == WM_COMMAND) {
        // The lookup can throw, so it is done inside the handler and not in this function.
        raiseCommand([&] { buttonClick(buttons.at(LOWORD(message.wParam)).tag); });
    } else if (message.id == WM_NOTIFY && reinterpret_cast<NMHDR*>(message.lParam)->code == TBN_GETINFOTIPW) {
        const auto& tip = *reinterpret_cast<NMTBGETINFOTIPW*>(message.lParam);
        // A negative iItem turns into a huge index and fails the same test.
        if (const auto index = static_cast<std::size_t>(tip.iItem); index < buttons.size()) {
            lstrcpynW(tip.pszText, buttons[index].toolTip, tip.cchTextMax);
        }
    }
    return {};
}

} // namespace runtime
