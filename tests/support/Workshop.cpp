#include "tests/support/Workshop.h"

#include <fstream>

namespace support {

Workshop::Workshop()
    : root{std::filesystem::temp_directory_path() /
           L"Fr\u00e4s \u0434\u0435\u0442\u0430\u043b\u044c \u90e8\u54c1"} {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
}

Workshop::~Workshop() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path Workshop::makePart(const Part& part, const wchar_t* name) const {
    std::filesystem::path file = root / name;
    std::ofstream{file} << "depth " << part.depth << "\narea " << part.area << "\nbase " << part.base
                        << "\ngaps " << part.gaps << '\n';
    return file;
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream text{file};
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string storedDepth(const std::filesystem::path& part) {
    const std::string line = linesOf(part).at(0);
    return line.substr(line.find(' ') + 1);
}

} // namespace support
