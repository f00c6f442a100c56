#include "runtime/Numbers.h"

#include "runtime/Texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

namespace runtime {
namespace {

/// The start of the text, as far as it has the characters of a decimal number. This keeps "inf" and
/// "nan" from std::from_chars, which would take them.
std::string numberCharacters(std::wstring_view text) {
    std::string characters;
    for (const wchar_t character : text.substr(0, text.find_first_not_of(L"0123456789.eE+-"))) {
        characters += static_cast<char>(character);
    }
    return characters;
}

/// Whether a number that is out of a double's range is so by being tiny rather than huge.
bool isTiny(std::string_view number) {
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    std::string_view exponent = number.substr(std::min(digits.size() + 1, number.size()));
    if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    int power = 0;
    const auto read = std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (read.ec == std::errc::result_out_of_range) {
        return exponent.starts_with('-');
    }
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto firstDigit = static_cast<long long>(digits.find_first_of("123456789"));
    return point - firstDigit + power < 0;
}

struct Reading {
    double value;
    bool overflows;
    std::wstring_view rest; ///< What follows the number, or the text itself when it begins with none.
};

Reading readNumber(std::wstring_view text) {
    text = withoutLeadingBlanks(text);
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) {
        text.remove_prefix(1); // std::from_chars takes a minus sign only.
    }
    const std::string characters = numberCharacters(text);
    double value = 0;
    const auto [end, error] =
        std::from_chars(characters.data(), characters.data() + characters.size(), value);
    const std::string_view number{characters.data(), end};
    return {.value = value,
            .overflows = error == std::errc::result_out_of_range && !isTiny(number),
            .rest = text.substr(number.size())};
}

} // namespace

std::wstring formatNumber(double value) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + 4> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                       std::chars_format::fixed, 2);
    std::wstring text{buffer.data(), written.ptr};
    if (text.starts_with(L'0')) {
        text.erase(0, 1);
    }
    return value < 0 && text != L".00" ? L'-' + text : text;
}

double leadingNumber(std::wstring_view text) {
    const Reading reading = readNumber(text);
    if (reading.overflows) {
        throw Overflow{};
    }
    return reading.value;
}

bool hasIgnoredDigit(std::wstring_view text) {
    // On Windows iswdigit also knows the digits of other scripts, which an input method may type.
    return std::ranges::any_of(readNumber(text).rest, [](wchar_t character) {
        return std::iswdigit(static_cast<std::wint_t>(character)) != 0;
    });
}

std::int16_t toInt16(double value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Unlike std::nearbyint, std::remainder takes halves to even whatever the rounding mode is.
    const double nearest = value - std::remainder(value, 1.0);
    if (std::isnan(nearest) || nearest < Limits::min() || nearest > Limits::max()) {
        throw Overflow{};
    }
    return static_cast<std::int16_t>(nearest);
}

double multiply(double left, double right) {
    const double product = left * right;
    if (!std::isfinite(product)) {
        throw Overflow{};
    }
    return product;
}

} // namespace runtime
