// A captioned box around a group of controls.
#pragma once

#include "runtime/forms/controls/Control.h"

#include <vector>

namespace runtime {

class OptionButton;

/// As in any dialog, the controls in a frame are children of the form; the frame only places them.
class Frame : public Control {
public:
    Frame(Form& parent, const Bounds& bounds, const wchar_t* caption = L"");

    Form& parentForm() const { return form; }

    /// From bounds measured within the frame to bounds on the form.
    Bounds place(const Bounds& inner) const;

private:
    friend class OptionButton;

    Bounds outer;
    std::vector<OptionButton*> options;
};

} // namespace runtime
