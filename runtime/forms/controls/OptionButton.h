// One of a frame's mutually exclusive options.
#pragma once

#include "runtime/forms/controls/Frame.h"

namespace runtime {

class OptionButton : public Control {
public:
    OptionButton(Frame& frame, const Bounds& bounds, const wchar_t* caption);

    /// Clears the frame's other options and runs the click handler, unless it is selected already.
    void select();

    void onClick(Handler handler) { click = std::move(handler); }

private:
    Answer handleMessage(const Message& message) override;
    Answer handleReflected(const Message& message) override;

    void selectNeighbour(bool forwards);

    std::vector<OptionButton*>& group;
    Handler click;
};

} // namespace runtime
