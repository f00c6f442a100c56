// The fixed catalogue of end mills, and the columns of the list that shows it.
#pragma once

#include <array>

namespace planner {

/// One row, as finished texts: the catalogue is only ever shown.
struct EndMill {
    const wchar_t* name;
    const wchar_t* diameter;
    const wchar_t* teeth;
    const wchar_t* feedRate;
    const wchar_t* stepOver;
    const wchar_t* depthOfCut;
};

inline constexpr auto EndMillCatalogue = std::to_array<EndMill>({
    {L"1 mm End Mill", L"1.00", L"2", L"300", L"50%", L"1.00"},
    {L"2 mm End Mill", L"2.00", L"2", L"500", L"50%", L"1.00"},
    {L"3 mm End Mill", L"3.00", L"2", L"500", L"50%", L"2.00"},
    {L"4 mm End Mill", L"4.00", L"2", L"800", L"50%", L"2.00"},
    {L"6 mm End Mill", L"6.00", L"4", L"1000", L"50%", L"2.00"},
    {L"8 mm End Mill", L"8.00", L"4", L"1500", L"50%", L"2.00"},
    {L"10 mm End Mill", L"10.00", L"4", L"1270", L"50%", L"4.00"},
    {L"12 mm End Mill", L"12.00", L"4", L"1060", L"50%", L"4.00"},
    {L"15 mm End Mill", L"15.00", L"4", L"1700", L"50%", L"4.00"},
    {L"22 mm End Mill", L"22.00", L"4", L"1160", L"50%", L"4.00"},
    {L"27 mm End Mill", L"27.00", L"4", L"940", L"50%", L"4.00"},
    {L"32 mm End Mill", L"32.00", L"6", L"1190", L"50%", L"6.00"},
    {L"40 mm End Mill", L"40.00", L"6", L"960", L"50%", L"6.00"},
    {L"50 mm End Mill", L"50.00", L"6", L"740", L"50%", L"6.00"},
    {L"80 mm End Mill", L"80.00", L"6", L"480", L"50%", L"6.00"},
});

struct CatalogueColumn {
    const wchar_t* header;
    double widthFraction;
};

/// In the order of EndMill's fields. The fractions add up to 1.13: the list scrolls sideways.
inline constexpr auto catalogueColumns = std::to_array<CatalogueColumn>({
    {.header = L"Tool Name", .widthFraction = 0.24},
    {.header = L"Diameter", .widthFraction = 0.16},
    {.header = L"Teeth", .widthFraction = 0.12},
    {.header = L"Feed Rate", .widthFraction = 0.18},
    {.header = L"Step Over", .widthFraction = 0.18},
    {.header = L"Depth of Cut", .widthFraction = 0.25},
});

} // namespace planner
