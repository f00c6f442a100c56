// Measures the program's start beside an empty window's, and its memory over long use.
#include "tests/support/Controls.h"
#include "tests/support/Process.h"
#include "tests/support/Workshop.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace support;

double residentMiB(const Process& process) {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(process.handle(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1024 * 1024);
}

/// Waits until a window of this caption is shown and answers a message.
HWND shownWindow(const wchar_t* caption) {
    HWND window = nullptr;
    waitUntil("the window is shown", [&] {
        window = FindWindowW(nullptr, caption);
        return IsWindowVisible(window) != FALSE;
    });
    SendMessageW(window, WM_NULL, 0, 0);
    return window;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Starts {
    void measure(const wchar_t* executable, const wchar_t* caption) {
        const auto launch = std::chrono::steady_clock::now();
        const Process process{builtFile(executable)};
        shownWindow(caption);
        ms.push_back(
            std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - launch}.count());
        Sleep(300); // For the first painting.
        miB.push_back(residentMiB(process));
    }

    std::vector<double> ms;
    std::vector<double> miB;
};

void printComparison(const char* what, const std::vector<double>& ours, const std::vector<double>& empty) {
    std::printf("%-28s %6.1f, empty window %6.1f, ratio %.2f\n", what, median(ours), median(empty),
                median(ours) / median(empty));
}

void measureStart() {
    constexpr int runs = 21;
    Starts ours;
    Starts empty;
    for (int run = 0; run < runs; ++run) {
        empty.measure(L"empty.exe", L"Empty");
        ours.measure(L"raderare.exe", mainCaption);
    }
    printComparison("Start (ms):", ours.ms, empty.ms);
    printComparison("Resident after start (MiB):", ours.miB, empty.miB);
}

void measureLongUse() {
    const Workshop workshop;
    const Process program{builtFile(L"raderare.exe")};
    HWND window = shownWindow(mainCaption);
    HWND recalculate = FindWindowExW(window, nullptr, nullptr, L"R&eCalculate");
    const auto openAndClose = [window](MenuEntry entry, const wchar_t* caption) {
        postMenuCommand(window, entry);
        SendMessageW(shownWindow(caption), WM_CLOSE, 0, 0);
    };

    postMenuCommand(window, MenuEntry::open);
    waitForDialog(program.id(), L"Select Solid Edge Part File");
    type(workshop.makePart());
    press({VK_RETURN});
    waitUntil("the part is read", [recalculate] { return IsWindowEnabled(recalculate) != FALSE; });

    std::printf("Resident with a part (MiB): %6.2f\n", residentMiB(program));
    std::printf("After each 1,000 recalculations and 100 openings of About and of Help:");
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 1000; ++i) {
            SendMessageW(recalculate, WM_KEYDOWN, VK_RETURN, 0);
        }
        for (int i = 0; i < 100; ++i) {
            openAndClose(MenuEntry::about, L"About");
            openAndClose(MenuEntry::contents, L"Form2");
        }
        std::printf(" %.2f", residentMiB(program));
    }
    std::printf("\n");
}

} // namespace

int main() try {
    measureStart();
    measureLongUse();
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
