#include "ui/frmHelp.h"

namespace ui {

frmHelp::frmHelp(runtime::Form& mainWindow)
    : Form{{.caption = L"Form2",
            .clientWidth = 6495,
            .clientHeight = 5235,
            .border = Border::none,
            .backgroundPicture = L"helppage"}} {
    const auto returnToMainWindow = [this, &mainWindow] {
        unload();
        mainWindow.show();
    };
    onClick(returnToMainWindow);
    onClose(returnToMainWindow); // Or Alt+F4 would leave the program running with no window to see.
    centreOnScreen();
}

} // namespace ui
