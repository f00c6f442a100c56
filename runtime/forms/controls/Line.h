// A black horizontal rule, one pixel thick.
#pragma once

#include "runtime/forms/controls/Control.h"

namespace runtime {

/// A click on the rule goes through to the form.
class Line : public Control {
public:
    struct Span {
        Twips left;
        Twips right;
        Twips top;
    };

    Line(Form& parent, const Span& span);

private:
    Answer handleReflected(const Message& message) override;
};

} // namespace runtime
