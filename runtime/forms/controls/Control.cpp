/*
 * Creates each control as a visible child window of its form, gives it a font scaled to the
 * screen's resolution, and records in the form which control last received the focus. An override
 * of handleMessage has to pass WM_SETFOCUS on to the one here, or that record goes stale.
 */
#include "runtime/forms/controls/Control.h"

namespace runtime {
namespace {

HFONT createFont(const Font& font) {
    LOGFONTW description{};
    // Rounded down: at 120 dpi 8.25 pt is 13.75 pixels, and at 14 the captions outgrow their boxes.
    description.lfHeight = -static_cast<LONG>(font.points * static_cast<float>(screen::dotsPerInch()) / 72);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(description.lfFaceName, font.face, LF_FACESIZE);
    return checked(CreateFontIndirectW(&description), L"A font could not be created.");
}

} // namespace

Control::Control(Form& parent, const Creation& creation, const Bounds& bounds, const Font& font)
    : Window{{creation.windowClass, creation.text, creation.style | WS_CHILD | WS_VISIBLE,
              creation.extendedStyle},
             bounds,
             parent.handle()},
      form{parent}, fontHandle{createFont(font)} {
    // WM_SETFONT does not pass on ownership; fontHandle still has to delete the font.
    send(WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle.get()));
}

void Control::setEnabled(bool enabled) {
    EnableWindow(handle(), enabled ? TRUE : FALSE);
}

void Control::setVisible(bool visible) {
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void Control::setFocus() {
    SetFocus(handle());
}

Window::Answer Control::handleMessage(const Message& message) {
    if (message.id == WM_SETFOCUS) {
        form.focusedControl = handle();
    }
    return {};
}

} // namespace runtime
