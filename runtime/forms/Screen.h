// The screen, and the unit of every position and size on it.
#pragma once

namespace runtime {

/// 1/1440 inch: fifteen to a pixel at 96 dpi, twelve at 120 dpi.
using Twips = float;

struct Bounds {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

namespace screen {

int dotsPerInch();
Twips twipsPerPixel();
Twips width();
Twips height();

/// To the nearest whole pixel.
int toPixels(double twips);
Twips toTwips(long pixels);

} // namespace screen
} // namespace runtime
