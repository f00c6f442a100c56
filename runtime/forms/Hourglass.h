// Shows the hourglass pointer over a form for as long as it lives.
#pragma once

#include "runtime/forms/Form.h"

namespace runtime {

class Hourglass {
public:
    explicit Hourglass(Form& waitingForm) : form{waitingForm} {
        form.showsHourglass = true;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }

    ~Hourglass() {
        form.showsHourglass = false;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }

    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Form& form;
};

} // namespace runtime
