#include "runtime/forms/controls/Line.h"

namespace runtime {

Line::Line(Form& parent, const Span& span)
    : Control{parent, {WC_STATICW}, {span.left, span.top, span.right - span.left, screen::twipsPerPixel()}} {}

Window::Answer Line::handleReflected(const Message& message) {
    // SS_BLACKRECT would not do: it paints in the theme's shadow colour.
    if (message.id == WM_CTLCOLORSTATIC) {
        return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    }
    return {};
}

} // namespace runtime
