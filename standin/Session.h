// What one run of the stand-in holds: the part that is open in it.
#pragma once

#include "standin/ObjectModel.h"
#include "standin/PartFile.h"

#include <optional>

namespace standin {

/// Whatever it refuses throws a std::runtime_error.
class Session {
public:
    void apply(Effect effect, const VARIANT& argument);
    PartFile& part();

    bool wasToldToQuit() const { return quitting; }

private:
    std::optional<PartFile> openPart;
    std::optional<double> newDepth; ///< Put, but not yet part of the model.
    bool quitting = false;
};

} // namespace standin
