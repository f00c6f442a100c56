#include "tests/support/Process.h"

#include <tlhelp32.h>

#include <array>
#include <stdexcept>

namespace support {

Process::Process(const std::filesystem::path& executable) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Detached, so that nothing it leaves behind holds on to the test's output.
    if (!CreateProcessW(executable.c_str(), nullptr, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started)) {
        throw std::runtime_error{"could not start " + executable.string()};
    }
    CloseHandle(started.hThread);
}

Process::~Process() {
    TerminateProcess(handle(), EXIT_FAILURE);
    WaitForSingleObject(handle(), INFINITE);
    CloseHandle(handle());
}

std::optional<DWORD> Process::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(handle(), &code);
    return code == STILL_ACTIVE ? std::nullopt : std::optional{code};
}

std::filesystem::path builtFile(const wchar_t* name) {
    std::array<wchar_t, 4096> self{};
    GetModuleFileNameW(nullptr, self.data(), self.size());
    return std::filesystem::path{self.data()}.replace_filename(name);
}

bool isRunning(const wchar_t* executableName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        found = lstrcmpiW(entry.szExeFile, executableName) == 0;
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace support
