// A program started by a test, which doesn't outlive it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

namespace support {

class Process {
public:
    explicit Process(const std::filesystem::path& executable);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD id() const { return started.dwProcessId; }
    HANDLE handle() const { return started.hProcess; }

    /// Empty while it runs.
    std::optional<DWORD> exitCode() const;

private:
    PROCESS_INFORMATION started{};
};

/// An executable of this build. They all lie in one folder.
std::filesystem::path builtFile(const wchar_t* name);

bool isRunning(const wchar_t* executableName);

} // namespace support
