#include "standin/Probe.h"

#include <windows.h>

#include <stdexcept>

namespace standin {

Probe::Probe() {
    std::ifstream{faultFile()} >> fault >> stepsBeforeFault;
    std::filesystem::remove(faultFile());
}

void Probe::onStep(const std::string& step) {
    journal << step << std::endl;
    if (stepsBeforeFault-- != 0) {
        return;
    }
    if (fault == "die") {
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    } else if (fault == "stall") {
        constexpr DWORD longestStallMs = 60'000;
        HANDLE resume = CreateEventW(nullptr, FALSE, FALSE, resumeEvent);
        WaitForSingleObject(resume, longestStallMs);
        CloseHandle(resume);
    } else {
        throw std::runtime_error{refusal};
    }
}

} // namespace standin
