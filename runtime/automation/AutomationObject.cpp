/*
 * Drives another program through COM Automation and turns what goes wrong into a Failure. An
 * object comes from create or from another object's getObject, and narrow can then exchange its
 * interface for a specific one. Each read, write and call of a member goes through invoke, which
 * packs the argument with Parameters and unpacks server exceptions. Answers come back in an
 * OwnedVariant and are checked before they are handed on. The server's name travels from object to
 * object, so that any of them can name it in a message.
 */
#include "runtime/automation/AutomationObject.h"

#include "runtime/Failure.h"
#include "runtime/automation/MessageFilter.h"

#include <cmath>
#include <optional>

namespace runtime {
namespace {

using Microsoft::WRL::ComPtr;
using OwnedText = Owned<BSTR, SysFreeString>;

// With both flags the member may be a property or a method of the server; the caller needn't know
// which.
constexpr WORD askForValue = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// Starts as VT_EMPTY, so clearing it is valid even when the call failed and wrote nothing.
struct OwnedVariant : VARIANT {
    OwnedVariant() : VARIANT{} {}
    ~OwnedVariant() { VariantClear(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
};

/// An Argument in the form that IDispatch::Invoke takes.
class Parameters {
public:
    Parameters(const Argument& argument, WORD kind) {
        std::visit([this](const auto& value) { set(value); }, argument);
        // Automation wants the new value of a property as a named argument with this reserved id.
        if (kind == DISPATCH_PROPERTYPUT) {
            name = DISPID_PROPERTYPUT;
        }
    }

    ~Parameters() { SysFreeString(text); }
    Parameters(const Parameters&) = delete;
    Parameters& operator=(const Parameters&) = delete;

    // The result points into this object, which must therefore outlive the call. That is also why
    // copying is ruled out: a copied variant would still point at the first object's text.
    DISPPARAMS list() {
        if (variant.vt == VT_EMPTY) {
            return {};
        }
        // The last two numbers count all arguments and the named ones among them: 1 and 1 with a
        // name, 1 and 0 without.
        return name ? DISPPARAMS{&variant, &*name, 1, 1} : DISPPARAMS{&variant, nullptr, 1, 0};
    }

private:
    void set(std::monostate /*none*/) { variant.vt = VT_EMPTY; }

    void set(bool value) {
        variant.vt = VT_BOOL;
        variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }

    void set(std::int16_t value) {
        variant.vt = VT_I2;
        variant.iVal = value;
    }

    void set(double value) {
        variant.vt = VT_R8;
        variant.dblVal = value;
    }

    void set(const TextByReference& value) {
        // A real BSTR is needed, since the server receives its address and may replace it; the
        // destructor frees whichever one is there after the call.
        text = checked(SysAllocString(value.text.c_str()), L"There is not enough memory.");
        variant.vt = VT_BSTR | VT_BYREF;
        variant.pbstrVal = &text;
    }

    void set(const NamedInt32& value) {
        name = value.id;
        variant.vt = VT_I4;
        variant.lVal = value.value;
    }

    VARIANT variant{};
    std::optional<DISPID> name;
    BSTR text = nullptr; ///< The server may free it and leave another in its place.
};

std::wstring reasonFor(HRESULT error, const std::wstring& serverName) {
    switch (error) {
    case RPC_E_CALL_REJECTED:
    case RPC_E_SERVERCALL_RETRYLATER:
        return serverName + L" is busy and keeps turning the request down. It may be waiting for an "
                            L"answer in a dialog of its own.";
    case RPC_E_DISCONNECTED:
    case RPC_E_SERVER_DIED:
    case RPC_E_SERVER_DIED_DNE:
    case __HRESULT_FROM_WIN32(RPC_S_CALL_FAILED):
    case __HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE):
        return serverName + L" has stopped unexpectedly.";
    // The usual outcome when narrow asks an object for an interface that it doesn't have.
    case E_NOINTERFACE:
        return L"It is not of the expected kind.";
    default:
        return describeError(error);
    }
}

/// Also frees the exception's texts.
std::wstring reasonFor(EXCEPINFO& exception, const std::wstring& serverName) {
    // A server may put off filling in the texts until asked, so this has to come before they are
    // read.
    if (exception.pfnDeferredFillIn) {
        exception.pfnDeferredFillIn(&exception);
    }
    const OwnedText source{exception.bstrSource};
    const OwnedText description{exception.bstrDescription};
    const OwnedText helpFile{exception.bstrHelpFile};
    if (SysStringLen(description.get()) > 0) {
        return description.get();
    }
    // Without a description the error code must do. A server may leave scode without a failure,
    // and then the general exception code stands in.
    return reasonFor(FAILED(exception.scode) ? exception.scode : DISP_E_EXCEPTION, serverName);
}

// Converts in place, first to a double, where the range can be checked, then to the wanted type.
// The invariant locale reads a textual answer such as "0.5" alike under every regional setting.
void coerceToNumber(VARIANT& value, VARTYPE type, const Member& member) {
    const auto coerce = [&value](VARTYPE target) {
        return SUCCEEDED(
            VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, VARIANT_NOUSEROVERRIDE, target));
    };
    // The standard coercion would take a missing answer for 0, and lets infinities and NaNs through.
    if (value.vt == VT_EMPTY || !coerce(VT_R8) || !std::isfinite(value.dblVal) || !coerce(type)) {
        throw Failure{member.failure}.followedBy(L"The answer was not a usable number.");
    }
}

} // namespace

AutomationObject AutomationObject::create(const Server& server) {
    AutomationObject created;
    // Set first, because check puts the name into its messages.
    created.serverName = server.name;

    CLSID classId{};
    created.check(CLSIDFromProgID(server.programmaticId, &classId), server.failure);
    const HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                            IID_PPV_ARGS(created.object.GetAddressOf()));
    // Comes before the check, so that it also happens after a failed start.
    repaintAndDropInput();
    created.check(result, server.failure);
    return created;
}

void AutomationObject::narrow(const wchar_t* interfaceId, const wchar_t* failure) {
    IID id{};
    check(IIDFromString(interfaceId, &id), failure);
    // A second pointer keeps the present interface in place until the query has succeeded; after a
    // failure the object is unchanged. The id must belong to an interface derived from IDispatch,
    // because the pointer is used as one.
    ComPtr<IDispatch> narrowed;
    check(object->QueryInterface(id, reinterpret_cast<void**>(narrowed.GetAddressOf())), failure);
    object = std::move(narrowed);
}

AutomationObject AutomationObject::getObject(const Member& member, const Argument& argument) const {
    OwnedVariant value;
    invoke(member, askForValue, argument, &value);

    AutomationObject found;
    found.serverName = serverName;
    if (value.vt == VT_DISPATCH) {
        // The assignment takes a reference of its own, so the object survives when value releases
        // its one.
        found.object = value.pdispVal;
    } else if (value.vt == VT_UNKNOWN && value.punkVal) {
        check(value.punkVal->QueryInterface(found.object.GetAddressOf()), member.failure);
    }
    // Reached with a null object pointer, and also with an answer that is no object at all, such
    // as a number.
    if (!found.object) {
        throw Failure{member.failure}.followedBy(L"The answer was empty.");
    }
    return found;
}

double AutomationObject::getDouble(const Member& member) const {
    OwnedVariant value;
    invoke(member, askForValue, {}, &value);
    coerceToNumber(value, VT_R8, member);
    return value.dblVal;
}

std::int32_t AutomationObject::getInt32(const Member& member, const Argument& argument) const {
    OwnedVariant value;
    invoke(member, askForValue, argument, &value);
    coerceToNumber(value, VT_I4, member);
    return value.lVal;
}

void AutomationObject::put(const Member& member, double value) const {
    invoke(member, DISPATCH_PROPERTYPUT, value, nullptr);
}

void AutomationObject::call(const Member& member, const Argument& argument) const {
    invoke(member, DISPATCH_METHOD, argument, nullptr);
}

void AutomationObject::invoke(const Member& member, WORD kind, const Argument& argument,
                              VARIANT* result) const {
    Parameters parameters{argument, kind};
    DISPPARAMS list = parameters.list();
    EXCEPINFO exception{};
    const HRESULT outcome =
        object->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, kind, &list, result, &exception, nullptr);
    // The message filter isn't told of every key and click that comes during a call.
    repaintAndDropInput();

    // Only this outcome comes with a filled-in EXCEPINFO; other failures are explained from their
    // code alone.
    if (outcome == DISP_E_EXCEPTION) {
        throw Failure{member.failure}.followedBy(reasonFor(exception, serverName));
    }
    check(outcome, member.failure);
}

void AutomationObject::check(HRESULT result, const wchar_t* failure) const {
    // Success codes other than S_OK, such as S_FALSE, pass as well.
    if (FAILED(result)) {
        throw Failure{failure}.followedBy(reasonFor(result, serverName));
    }
}

} // namespace runtime
