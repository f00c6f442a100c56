// The two conversations with Solid Edge, step by step, as the stand-in hears them.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace support {

using Steps = std::vector<std::string>;

inline Steps afterOpening(const Steps& rest) {
    // clang-format off
    Steps steps{
        "create", "narrow Application",
        "Application.Documents", "narrow Documents",
        "Documents.Open", "narrow Document", "release Documents",
        "Document.Models", "narrow Models",
        "Models.Item(1)", "narrow Model", "release Models",
    };
    // clang-format on
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

// clang-format off
inline const Steps reading = afterOpening({
    "Model.Cuts", "narrow Cuts", "Cuts.Item(1)", "narrow Cut", "release Cuts",
    "Cut.Profile", "narrow Profile", "release Cut",
    "Profile.Check(1)",
    "Profile.Region", "narrow Region", "Region.Area", "release Region",
    "Model.Cuts", "narrow Cuts", "Cuts.Item(1)", "narrow Cut", "release Cuts", "Cut.Depth", "release Cut",
    "Model.Bases", "narrow Bases", "Bases.Item(1)", "narrow Base", "release Bases", "Base.Depth", "release Base",
    "Document.Close(True)", "Application.Quit",
    "release Profile", "release Model", "release Document", "release Application",
});

/// Of a depth of 12.5 mm.
inline const Steps writing = afterOpening({
    "Model.Cuts", "narrow Cuts", "Cuts.Item(1)", "narrow Cut",
    "Cut.PutDepth(0.0125)", "release Cuts", "release Cut",
    "Model.Recompute", "Document.Close(True)", "Application.Quit",
    "release Model", "release Document", "release Application",
});
// clang-format on

inline std::size_t indexOf(const Steps& steps, const std::string& step) {
    return static_cast<std::size_t>(std::ranges::find(steps, step) - steps.begin());
}

/// Of the steps that begin with none of these words.
inline std::vector<std::size_t> indexesExcept(const Steps& steps,
                                              std::initializer_list<std::string_view> words) {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (std::ranges::none_of(words, [&](std::string_view word) { return steps[i].starts_with(word); })) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

} // namespace support
