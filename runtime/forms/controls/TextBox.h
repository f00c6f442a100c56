// A one-line text field.
#pragma once

#include "runtime/forms/controls/Control.h"

namespace runtime {

class TextBox : public Control {
public:
    // The values are edit control styles, which the constructor puts straight into the window
    // style.
    enum class Alignment : DWORD { left = ES_LEFT, centre = ES_CENTER };

    TextBox(Form& parent, const Bounds& bounds, const Font& font, Alignment alignment);

    void setText(const std::wstring& newText);
    void selectAll();

    void onGotFocus(Handler handler) { gotFocus = std::move(handler); }

private:
    Answer handleMessage(const Message& message) override;

    // Runs as an event, so also during a command, but not when the focus merely returns with the
    // form.
    Handler gotFocus;
};

} // namespace runtime
