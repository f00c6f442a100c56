// Reading, showing and converting numbers, the same way under every regional setting.
#pragma once

#include "runtime/Failure.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// A number that doesn't fit its type.
class Overflow : public Failure {
public:
    Overflow() : Failure{L"The number is too large to work with."} {}
};

/// The pattern "#.00": two decimals, and no digit before the point when the whole part is zero.
std::wstring formatNumber(double value);

/// The number that the text begins with, or 0 when it begins with none. Throws Overflow.
double leadingNumber(std::wstring_view text);

/// Whether the text has a digit that leadingNumber leaves out, as in "7,5" or "1/2".
bool hasIgnoredDigit(std::wstring_view text);

/// The nearest integer, halves to even. Throws Overflow.
std::int16_t toInt16(double value);

/// Throws Overflow where plain multiplication would give an infinity or a NaN.
double multiply(double left, double right);

} // namespace runtime
