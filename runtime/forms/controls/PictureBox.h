// A borderless picture on a form, at the picture's own size in pixels.
#pragma once

#include "runtime/forms/controls/Control.h"

namespace runtime {

/// A click on the picture is no click on the form.
class PictureBox : public Control {
public:
    PictureBox(Form& parent, Twips left, Twips top, const wchar_t* pictureName);

private:
    Bitmap picture;
};

} // namespace runtime
