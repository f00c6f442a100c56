#include "partlink/OpenPart.h"

#include "partlink/ObjectModel.h"
#include "runtime/Numbers.h"

namespace partlink {
namespace {

using runtime::AutomationObject;

constexpr double mmPerMetre = 1000.0;
constexpr std::int16_t firstItem = 1;
constexpr bool saveChanges = true;
constexpr bool discardChanges = false;
constexpr runtime::NamedInt32 mustBeClosed{.id = 0, .value = 1};

double toMm(double metres) {
    return runtime::multiply(metres, mmPerMetre);
}

void narrow(AutomationObject& object, const Role& role) {
    object.narrow(role.interfaceId, role.member.failure);
}

AutomationObject reach(const AutomationObject& from, const Role& role,
                       const runtime::Argument& argument = {}) {
    AutomationObject object = from.getObject(role.member, argument);
    narrow(object, role);
    return object;
}

/// The collection is released as soon as it has given its item.
AutomationObject reachFirst(const AutomationObject& from, const Role& collection, const Role& item) {
    return reach(reach(from, collection), item, firstItem);
}

void callIgnoringFailure(const AutomationObject& object, const runtime::Member& member,
                         const runtime::Argument& argument = {}) noexcept {
    try {
        object.call(member, argument);
    } catch (const std::exception&) {
        // The failure that cut the conversation short is the one to report.
    }
}

} // namespace

// Delegating makes the object complete before the first call, so the destructor also cleans up after a
// failure in here. For the same reason the flags are set before narrowing: a file that turns out to be no
// part is open all the same.
OpenPart::OpenPart(const std::wstring& path) : OpenPart{} {
    application = AutomationObject::create(solidEdge);
    serverRunning = true;
    application.narrow(applicationInterfaceId, solidEdge.failure);

    AutomationObject documents = reach(application, role::documents);
    document = documents.getObject(role::partDocument.member, runtime::TextByReference{path});
    documentOpen = true;
    narrow(document, role::partDocument);
    documents.release();

    model = reachFirst(document, role::models, role::firstModel);
}

OpenPart::~OpenPart() {
    if (documentOpen) {
        callIgnoringFailure(document, member::close, discardChanges);
    }
    if (serverRunning) {
        callIgnoringFailure(application, member::quit);
    }
}

bool OpenPart::hasClosedProfile() {
    return cutProfile().getInt32(member::closedCheck, mustBeClosed) == 0;
}

Measurements OpenPart::measure() {
    const double areaM2 = reach(cutProfile(), role::profileArea).getDouble(member::area);
    const double depthM = firstExtrudedCut().getDouble(member::pocketDepth);
    const double baseHeightM =
        reachFirst(model, role::baseFeatures, role::baseFeature).getDouble(member::baseHeight);
    return {.areaMm2 = toMm(toMm(areaM2)), .depthMm = toMm(depthM), .baseHeightMm = toMm(baseHeightM)};
}

void OpenPart::setPocketDepth(double depthMm) {
    AutomationObject cuts = reach(model, role::extrudedCuts);
    AutomationObject cut = reach(cuts, role::firstExtrudedCut, firstItem);
    cut.put(member::newPocketDepth, depthMm / mmPerMetre);
    cuts.release();
    cut.release();
    model.call(member::recompute);
}

void OpenPart::saveAndClose() {
    document.call(member::close, saveChanges);
    documentOpen = false;
}

void OpenPart::quit() {
    application.call(member::quit);
    serverRunning = false;
}

const AutomationObject& OpenPart::cutProfile() {
    if (!profile) {
        profile = reach(firstExtrudedCut(), role::cutProfile);
    }
    return *profile;
}

AutomationObject OpenPart::firstExtrudedCut() const {
    return reachFirst(model, role::extrudedCuts, role::firstExtrudedCut);
}

void writePocketDepth(const std::wstring& path, double depthMm) {
    const wchar_t* fate = L"The part has not been changed.";
    try {
        OpenPart part{path};
        part.setPocketDepth(depthMm);
        // A close can fail before it has written the file, or after.
        fate = L"The new depth may or may not have been saved. Open the part again to check.";
        part.saveAndClose();
        fate = L"The new depth has been saved in the part.";
        part.quit();
    } catch (const runtime::Failure& failure) {
        throw failure.followedBy(fate);
    }
}

} // namespace partlink
