#include "runtime/forms/OpenFileDialog.h"

#include "runtime/Failure.h"

#include <cderr.h>
#include <commdlg.h>

#include <array>

namespace runtime {
namespace {

constexpr const wchar_t* dialogFailure = L"The dialog for choosing a file could not be shown.";

/// The library is loaded on first use: it brings the whole shell with it, which would slow every start.
template <typename Function>
Function* commonDialogFunction(const char* name) {
    static HMODULE library =
        checked(LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), dialogFailure);
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(checked(GetProcAddress(library, name), dialogFailure)));
}

} // namespace

void OpenFileDialog::ShowOpen() {
    auto* const getOpenFileName = commonDialogFunction<decltype(GetOpenFileNameW)>("GetOpenFileNameW");
    auto* const lastDialogError =
        commonDialogFunction<decltype(CommDlgExtendedError)>("CommDlgExtendedError");

    // Windows wants a description and a pattern, each ended by a null. The pattern describes itself.
    const std::wstring filters = Filter + L'\0' + Filter + L'\0';
    std::array<wchar_t, MAX_PATH + 1> chosen{};

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner.handle();
    dialog.lpstrTitle = DialogTitle.c_str();
    dialog.lpstrFilter = filters.c_str();
    dialog.lpstrInitialDir = InitDir.c_str();
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = chosen.size();
    // An "Open as read-only" box would be a promise that nobody keeps.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

    FileName.clear();
    if (getOpenFileName(&dialog)) {
        FileName = chosen.data();
    } else if (const DWORD error = lastDialogError()) {
        throw Failure{error == FNERR_BUFFERTOOSMALL
                          ? L"The file's path is too long. Move the file to a folder with a shorter path."
                          : dialogFailure};
    }
}

} // namespace runtime
