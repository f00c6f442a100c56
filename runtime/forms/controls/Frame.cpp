/*
 * Draws a group box and shifts bounds by its corner: an inner left of 120 in a frame at 600
 * becomes 720.
 */
#include "runtime/forms/controls/Frame.h"

namespace runtime {

Frame::Frame(Form& parent, const Bounds& bounds, const wchar_t* caption)
    : Control{parent, {WC_BUTTONW, caption, BS_GROUPBOX}, bounds}, outer{bounds} {}

Bounds Frame::place(const Bounds& inner) const {
    return {outer.left + inner.left, outer.top + inner.top, inner.width, inner.height};
}

} // namespace runtime
