/*
 * Creates a static control of no size, which takes on the bitmap's size at STM_SETIMAGE; picture
 * remains the bitmap's owner.
 */
#include "runtime/forms/controls/PictureBox.h"

namespace runtime {

PictureBox::PictureBox(Form& parent, Twips left, Twips top, const wchar_t* pictureName)
    : Control{parent, {.windowClass = WC_STATICW, .style = SS_BITMAP | SS_NOTIFY}, {left, top, 0, 0}},
      picture{loadBitmap(pictureName)} {
    send(STM_SETIMAGE, IMAGE_BITMAP, picture.get());
}

} // namespace runtime
