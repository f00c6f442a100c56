#include "runtime/forms/Screen.h"

#include "runtime/Win32.h"

#include <cmath>

namespace runtime::screen {

int dotsPerInch() {
    // The system's resolution is fixed for the life of a process.
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int dots = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return dots;
    }();
    return dpi;
}

Twips twipsPerPixel() {
    return Twips{1440} / static_cast<float>(dotsPerInch());
}

Twips width() {
    return toTwips(GetSystemMetrics(SM_CXSCREEN));
}

Twips height() {
    return toTwips(GetSystemMetrics(SM_CYSCREEN));
}

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

Twips toTwips(long pixels) {
    return static_cast<float>(pixels) * twipsPerPixel();
}

} // namespace runtime::screen
