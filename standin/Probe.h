// How a test in another process sees the server's steps and makes one of them go wrong.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace standin {

/// The steps of the latest run, one to a line.
inline std::filesystem::path journalFile() {
    return std::filesystem::temp_directory_path() / "standin.journal";
}

/// For the next run only: "refuse", "die" or "stall", a blank, and the index of a step in the journal.
inline std::filesystem::path faultFile() {
    return std::filesystem::temp_directory_path() / "standin.fault";
}

/// The event that a stalled step waits for.
constexpr const wchar_t* resumeEvent = L"Standin.Resume";

/// The description of a refused step.
constexpr const char* refusal = "The stand-in was told to refuse this.";

class Probe {
public:
    Probe();

    void onStep(const std::string& step);

private:
    std::ofstream journal{journalFile()};
    std::string fault;
    int stepsBeforeFault = -1;
};

} // namespace standin
