// One line of text on a form.
#pragma once

#include "runtime/forms/controls/Control.h"

namespace runtime {

/// A label keeps clear of the controls declared before it, and a click on it is no click on the form.
class Label : public Control {
public:
    Label(Form& parent, const Bounds& bounds, const wchar_t* caption, const Font& font = {},
          std::optional<Colour> textColour = {});

private:
    Answer handleReflected(const Message& message) override;

    std::optional<Colour> colour;
};

} // namespace runtime
