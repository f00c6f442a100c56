// The stand-in's part file: lines of a name and a number, and comments that begin with "#".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

/// Whatever fails throws a std::runtime_error.
class PartFile {
public:
    explicit PartFile(std::filesystem::path location);

    double get(const std::string& name) const;
    void set(const std::string& name, double value);

    /// Leaves a file without changes alone.
    void save() const;

private:
    std::size_t lineOf(const std::string& name) const;

    std::filesystem::path path;
    std::vector<std::string> lines;
    bool changed = false;
};

/// The shortest decimal text that reads back as exactly this value.
std::string exactText(double value);

} // namespace standin
