// A push button.
#pragma once

#include "runtime/forms/controls/Frame.h"

namespace runtime {

// The space bar and the mouse arrive as a reflected BN_CLICKED, Enter as WM_KEYDOWN; both go
// through raiseCommand, so a running command drops them.
class CommandButton : public Control {
public:
    CommandButton(Frame& frame, const Bounds& bounds, const wchar_t* caption);

    void onClick(Handler handler) { click = std::move(handler); }

private:
    Answer handleMessage(const Message& message) override;
    Answer handleReflected(const Message& message) override;

    Handler click;
};

} // namespace runtime
