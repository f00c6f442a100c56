#include "runtime/forms/Program.h"

#include "runtime/Failure.h"
#include "runtime/automation/Apartment.h"

#include <cstdlib>

namespace runtime {

int runProgram(const wchar_t* title, const std::function<std::unique_ptr<Form>()>& createMainForm) {
    try {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        checked(InitCommonControlsEx(&controls), L"Windows' common controls could not be started.");
        const Apartment apartment;
        const std::unique_ptr<Form> mainForm = createMainForm();
        mainForm->show();

        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!Form::interceptInput(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        MessageBoxW(nullptr, messageOf(error).c_str(), title, MB_ICONEXCLAMATION);
        return EXIT_FAILURE;
    }
}

void endProgram() {
    throw ProgramEnd{};
}

std::wstring programFolder() {
    constexpr DWORD longestPath = 32768;
    std::wstring file(longestPath, L'\0');
    file.resize(checked(GetModuleFileNameW(nullptr, file.data(), longestPath),
                        L"The program's folder could not be found."));
    // The backslash stays: without it, "D:" would not be the root of that drive.
    return file.substr(0, file.rfind(L'\\') + 1);
}

} // namespace runtime
