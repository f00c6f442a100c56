/*
 * Sizes and centres the About window, and unloads it when clicked.
 */
#include "ui/frmAbout.h"

namespace ui {

frmAbout::frmAbout() : Form{{.caption = L"About", .clientWidth = 4230, .clientHeight = 3300}} {
    onClick([this] { unload(); });
    centreOnScreen();
}

} // namespace ui
