// A reference to an object of an automation server, called by dispatch id.
#pragma once

#include "runtime/Win32.h"

#include <oaidl.h>
#include <wrl/client.h>

#include <cstdint>
#include <string>
#include <variant>

namespace runtime {

/// A program that serves automation objects, and the sentence that tells the user when it can't be started.
struct Server {
    const wchar_t* programmaticId;
    const wchar_t* name;
    const wchar_t* failure;
};

/// A property or a method, and the sentence that tells the user when using it goes wrong.
struct Member {
    long id;
    const wchar_t* failure;
};

/// The server gets a reference to a copy: what it does to the text stays in the call.
struct TextByReference {
    std::wstring text;
};

struct NamedInt32 {
    long id;
    std::int32_t value;
};

using Argument = std::variant<std::monostate, bool, std::int16_t, double, TextByReference, NamedInt32>;

/// Every call is synchronous. One that goes wrong throws a Failure: the given sentence, then the reason, in
/// the server's own words where it has any.
class AutomationObject {
public:
    AutomationObject() = default;

    static AutomationObject create(const Server& server);

    /// Exchanges the reference for one to the dispatch interface "{...}". A failure leaves it as it was.
    void narrow(const wchar_t* interfaceId, const wchar_t* failure);

    AutomationObject getObject(const Member& member, const Argument& argument = {}) const;
    double getDouble(const Member& member) const;
    std::int32_t getInt32(const Member& member, const Argument& argument) const;
    void put(const Member& member, double value) const;
    void call(const Member& member, const Argument& argument = {}) const;

    void release() { object.Reset(); }

private:
    void invoke(const Member& member, WORD kind, const Argument& argument, VARIANT* result) const;
    void check(HRESULT result, const wchar_t* failure) const;

    Microsoft::WRL::ComPtr<IDispatch> object;
    const wchar_t* serverName = L"";
};

} // namespace runtime
