// Numbers to texts and back, and their conversions.
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace runtime;

TEST(Numbers, ShowTwoDecimalsAndNoLeadingZero) {
    // The sign goes when nothing but zeros is left, as with -0.001, and rounding can bring back a
    // digit before the point, as with 0.999.
    const std::vector<std::pair<double, std::wstring>> cases{{6000, L"6000.00"}, {1234567.891, L"1234567.89"},
                                                             {0.5, L".50"},      {0, L".00"},
                                                             {-0.0, L".00"},     {-0.001, L".00"},
                                                             {-0.5, L"-.50"},    {0.999, L"1.00"},
                                                             {-10, L"-10.00"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatNumber(value), text);
    }
    // The longest text there is: a sign, 309 digits, the point and two decimals, 313 characters in
    // all. It must fit and read back as the same number.
    const double longest = std::numeric_limits<double>::lowest();
    EXPECT_EQ(leadingNumber(formatNumber(longest)), longest);
}

TEST(Numbers, AreReadFromTheStartOfAText) {
    // More zeros than a double has room for, so that the size of a number can't be judged by its
    // exponent alone.
    const std::wstring zeros(400, L'0');
    // Reading stops at the first character that can't continue the number. An exponent counts only
    // with digits, so "2e+x" is 2, and a text that doesn't start with a number is 0. The last case
    // is 10 to the power of -401 + 5, far below the smallest double, and so becomes 0 despite its
    // positive exponent.
    const std::vector<std::pair<std::wstring, double>> cases{{L"12", 12},
                                                             {L"  7.25 mm", 7.25},
                                                             {L".5", 0.5},
                                                             {L"5.", 5},
                                                             {L"+3", 3},
                                                             {L"-.50", -0.5},
                                                             {L"1.5e2", 150},
                                                             {L"25E-1", 2.5},
                                                             {L"2e", 2},
                                                             {L"2e+x", 2},
                                                             {L"7,5", 7},
                                                             {L"1.2.3", 1.2},
                                                             {L"1 2", 1},
                                                             {L"", 0},
                                                             {L"  ", 0},
                                                             {L"mm 5", 0},
                                                             {L".", 0},
                                                             {L"+-5", 0},
                                                             {L"inf", 0},
                                                             {L"-nan", 0},
                                                             {L"0x10", 0},
                                                             {L"\u0131", 0},
                                                             {L"1e-999", 0},
                                                             {L"1e-99999999999", 0},
                                                             {L"." + zeros + L"1e+5", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(leadingNumber(text), value) << testing::PrintToString(text);
    }
    // Too large is an error, while too small is merely 0. The last text is 10 to the power of 400
    // - 5, too large despite its negative exponent. The exponent of the second doesn't fit in 32
    // bits and must not wrap round to a harmless one.
    for (const std::wstring& huge :
         std::vector<std::wstring>{L"1e999", L"-1e+99999999999", L"1" + zeros + L"e-5"}) {
        EXPECT_THROW(leadingNumber(huge), Overflow) << testing::PrintToString(huge);
    }
}

TEST(Numbers, TellWhenTheReadingLeavesADigitOut) {
    // Reading "7,5" gives 7 and passes over the 5, which would quietly change what the user meant.
    // Digits before the number count as well, as in "mm 5". "1e999,5" must be answered without an
    // Overflow, though its number is too large.
    for (const wchar_t* text :
         {L"7,5", L",5", L"1/2", L"1.2.5", L"1 2", L"7-5", L"2e 1", L"mm 5", L"+-5", L"1e999,5"}) {
        EXPECT_TRUE(hasIgnoredDigit(text)) << testing::PrintToString(text);
    }
    // Leftover characters don't matter as long as no digit is among them. The digits of an
    // exponent belong to the number, so "25E-1" leaves nothing out.
    for (const wchar_t* text :
         {L"", L"deep", L"7", L"7,", L"  +7.25", L"7.25 mm", L"-.5", L"25E-1", L"2e", L"1e999"}) {
        EXPECT_FALSE(hasIgnoredDigit(text)) << testing::PrintToString(text);
    }
}

TEST(Numbers, RoundHalvesToEvenWithin16Bits) {
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, while 2.51 is past the half and
    // becomes 3.
    const std::vector<std::pair<double, int>> cases{
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {2.51, 3}, {-2.5, -2}, {32767.49, 32767}, {-32768.5, -32768}};
    for (const auto& [value, integer] : cases) {
        EXPECT_EQ(toInt16(value), integer) << value;
    }
    // The limits apply to the rounded value. -32768.5 above goes to the even -32768 and fits, but
    // 32767.5 goes to the even 32768, one too many.
    for (const double value : {32767.5, -32768.51, 1e300, std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(toInt16(value), Overflow) << value;
    }
}

} // namespace
