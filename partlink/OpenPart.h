// One conversation with Solid Edge about one part. Solid Edge speaks metres; this interface, millimetres.
#pragma once

#include "runtime/automation/AutomationObject.h"
#include "runtime/automation/MessageFilter.h"

#include <optional>
#include <string>

namespace partlink {

struct Measurements {
    double areaMm2;
    double depthMm;
    double baseHeightMm;
};

/// Whatever fails throws a runtime::Failure that names the step.
class OpenPart {
public:
    /// Starts Solid Edge and opens the part in it.
    explicit OpenPart(const std::wstring& path);

    /// A conversation that was cut short closes the part without saving it, and still quits Solid Edge.
    ~OpenPart();

    OpenPart(const OpenPart&) = delete;
    OpenPart& operator=(const OpenPart&) = delete;

    bool hasClosedProfile();
    Measurements measure();

    /// Changes the part inside Solid Edge; its file changes with saveAndClose.
    void setPocketDepth(double depthMm);

    void saveAndClose();
    void quit();

private:
    OpenPart() = default;

    const runtime::AutomationObject& cutProfile();
    runtime::AutomationObject firstExtrudedCut() const;

    // In the order of acquisition, so that they are released in reverse. A release is a call too, so the
    // filter outlasts them all.
    runtime::MessageFilter filter;
    runtime::AutomationObject application;
    runtime::AutomationObject document;
    runtime::AutomationObject model;
    std::optional<runtime::AutomationObject> profile;

    bool serverRunning = false;
    bool documentOpen = false;
};

/// A whole conversation that stores a new depth in the part's file. A failure also says what became of the
/// file.
void writePocketDepth(const std::wstring& path, double depthMm);

} // namespace partlink
