#include "standin/PartFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace standin {

PartFile::PartFile(std::filesystem::path location) : path{std::move(location)} {
    std::ifstream file{path};
    if (!file) {
        throw std::runtime_error{"The file does not exist or cannot be read."};
    }
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
}

double PartFile::get(const std::string& name) const {
    const std::string_view text = std::string_view{lines[lineOf(name)]}.substr(name.size() + 1);
    double value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc{}) {
        throw std::runtime_error{"The file's \"" + name + "\" is not a number."};
    }
    return value;
}

void PartFile::set(const std::string& name, double value) {
    lines[lineOf(name)] = name + ' ' + exactText(value);
    changed = true;
}

void PartFile::save() const {
    if (!changed) {
        return;
    }
    std::ofstream file{path, std::ios::binary};
    for (const std::string& line : lines) {
        file << line << '\n';
    }
    if (!file.flush()) {
        throw std::runtime_error{"The file cannot be written."};
    }
}

std::size_t PartFile::lineOf(const std::string& name) const {
    const auto found =
        std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(name + ' '); });
    if (found == lines.end()) {
        throw std::runtime_error{"The file has no \"" + name + "\"."};
    }
    return static_cast<std::size_t>(found - lines.begin());
}

std::string exactText(double value) {
    std::array<char, 32> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general).ptr};
}

} // namespace standin
