// The least that a Win32 program with a window can be: the yardstick for start-up time and memory.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Empty";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"Empty", L"Empty", WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 300, 100, 357, 488,
                                nullptr, nullptr, instance, nullptr);

    MSG message{};
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
