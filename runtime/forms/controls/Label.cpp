/*
 * Creates a static text window and, if it was given a text colour, answers the colour query that
 * its form reflects to it.
 */
#include "runtime/forms/controls/Label.h"

namespace runtime {

Label::Label(Form& parent, const Bounds& bounds, const wchar_t* caption, const Font& font,
             std::optional<Colour> textColour)
    : Control{parent, {WC_STATICW, caption, SS_LEFTNOWORDWRAP | SS_NOTIFY | WS_CLIPSIBLINGS}, bounds, font},
      colour{textColour} {}

Window::Answer Label::handleReflected(const Message& message) {
    if (message.id != WM_CTLCOLORSTATIC || !colour) {
        return {};
    }
    auto* context = reinterpret_cast<HDC>(message.wParam);
    SetTextColor(context, RGB(colour->red, colour->green, colour->blue));
    // Fills the cells behind the letters, so it has to match the brush returned for the rest of
    // the label.
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace runtime
