// A temporary folder with part files for the stand-in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// In metres. By default 1000 mm2, 10 mm deep, in a base of 20 mm.
struct Part {
    std::string area = "0.001";
    std::string depth = "0.01";
    std::string base = "0.02";
    std::string gaps = "0";
};

/// Its name has blanks and letters of several scripts, so that every test meets them.
class Workshop {
public:
    Workshop();
    ~Workshop();

    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    const std::filesystem::path& folder() const { return root; }
    std::filesystem::path makePart(const Part& part = {}, const wchar_t* name = L"pocket.par") const;

private:
    std::filesystem::path root;
};

std::vector<std::string> linesOf(const std::filesystem::path& file);

/// The depth as the part's file has it.
std::string storedDepth(const std::filesystem::path& part);

} // namespace support
