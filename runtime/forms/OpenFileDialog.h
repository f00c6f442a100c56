// Windows' own open-file dialog.
#pragma once

#include "runtime/forms/Form.h"

#include <string>

namespace runtime {

class OpenFileDialog {
public:
    explicit OpenFileDialog(const Form& ownerForm) : owner{ownerForm} {}

    /// Modal. A cancel is no failure: it leaves FileName empty.
    void ShowOpen();

    std::wstring DialogTitle;
    std::wstring Filter; ///< A bare pattern, such as "*.txt".
    std::wstring InitDir;
    std::wstring FileName; ///< The full path of the last choice. The file need not exist.

private:
    const Form& owner;
};

} // namespace runtime
