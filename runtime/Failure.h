// The exception of this program: something went wrong, told in words for the user.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace runtime {

class Failure : public std::exception {
public:
    explicit Failure(std::wstring message) : text{std::move(message)} {}

    const std::wstring& message() const noexcept { return text; }
    const char* what() const noexcept override { return "runtime::Failure"; }

    /// The same failure, with one more paragraph under its message.
    Failure followedBy(const std::wstring& paragraph) const {
        return Failure{text + L"\r\n\r\n" + paragraph};
    }

private:
    std::wstring text;
};

/// What to tell the user about any exception.
inline std::wstring messageOf(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) {
        return failure->message();
    }
    const std::string_view what = error.what();
    return L"The program met an unexpected error (" + std::wstring{what.begin(), what.end()} + L").";
}

} // namespace runtime
