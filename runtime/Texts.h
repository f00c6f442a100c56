// What counts as blank in a text.
#pragma once

#include <algorithm>
#include <string_view>

namespace runtime {

constexpr std::wstring_view withoutLeadingBlanks(std::wstring_view text) {
    return text.substr(std::min(text.find_first_not_of(L" \t"), text.size()));
}

constexpr bool isBlank(std::wstring_view text) {
    return withoutLeadingBlanks(text).empty();
}

} // namespace runtime
