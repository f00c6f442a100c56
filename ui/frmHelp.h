// The Help window: one picture of a help page, which stands in for the main window until it is clicked.
#pragma once

#include "runtime/forms/Form.h"

namespace ui {

class frmHelp : public runtime::Form {
public:
    explicit frmHelp(runtime::Form& mainWindow);
};

} // namespace ui
